/*
 * Feeds raw pointer, touch and key events to an Input and checks what game code reads after each
 * beginFrame. Events are queued as they arrive and become visible only at the next beginFrame,
 * which also ends the one-frame pressed and released states. No world is needed, as the tests call
 * beginFrame themselves.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Input.h"

using namespace cb;

namespace {

TEST(Input, PrimaryPointerStatesOverAPress) {
    Input in;
    in.pointerDown({10, 20});
    in.beginFrame();
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_TRUE(in.pointerHeld());
    in.beginFrame();
    EXPECT_FALSE(in.pointerPressedThisFrame());
    EXPECT_TRUE(in.pointerHeld());
    in.pointerUp({30, 40});
    in.beginFrame();
    EXPECT_TRUE(in.pointerReleasedThisFrame());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), Vec2(30, 40));
    in.beginFrame();
    EXPECT_FALSE(in.pointerReleasedThisFrame());
}

TEST(Input, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
    // Both events arrive before the first beginFrame. The release is held back one frame, so code
    // polling once per frame cannot miss a quick tap.
    Input in;
    in.pointerDown({1, 1});
    in.pointerUp({1, 1});
    in.beginFrame();
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_FALSE(in.pointerReleasedThisFrame());
    in.beginFrame();
    EXPECT_TRUE(in.pointerReleasedThisFrame());
}

TEST(Input, TouchesKeepPlatformOrderAndAnEndedTouchIsSeenOnce) {
    Input in;
    in.touchDown(7, {1, 1});
    // Finger 3 comes second although its id is lower: the order of arrival counts, not the id.
    in.touchDown(3, {2, 2});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].fingerId, 7);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.touchMove(7, {5, 1});
    in.touchUp(3);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // The delta is the movement since the last frame: (5, 1) minus (1, 1).
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(4, 0));
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Ended);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
}

TEST(Input, OddEventsAreHarmless) {
    Input in;
    in.touchUp(42);            // never went down
    in.touchMove(42, {1, 1});  // unknown finger
    in.pointerUp({0, 0});      // not pressed
    in.touchDown(1, {0, 0});
    in.touchDown(1, {9, 9});   // same finger twice
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_FALSE(in.pointerReleasedThisFrame());
    // The second touchDown for finger 1 was dropped, so the position is still (0, 0) and not (9,
    // 9).
    EXPECT_EQ(in.touches()[0].position, Vec2(0, 0));
}

TEST(Input, KeysByName) {
    Key k;
    EXPECT_TRUE(keyFromName("Escape", k));
    EXPECT_EQ(k, Key::Escape);
    EXPECT_TRUE(keyFromName("q", k));
    EXPECT_EQ(k, Key::Q);
    EXPECT_FALSE(keyFromName("Hyper", k));
    Input in;
    in.keyDown(Key::Escape);
    in.beginFrame();
    EXPECT_TRUE(in.keyPressedThisFrame(Key::Escape));
    // No keyUp was sent, yet the key no longer counts as pressed: the state marks the moment of
    // pressing, not holding.
    in.beginFrame();
    EXPECT_FALSE(in.keyPressedThisFrame(Key::Escape));
}

} // namespace

namespace {

TEST(Input, ConsumeHidesTheFrameAndTheRestOfItsGestures) {
    Input in;
    in.pointerDown({5, 5});
    in.touchDown(1, {5, 5});
    in.beginFrame();
    // Acts on the frame already begun, so it has to come after beginFrame. It also remembers the
    // gestures in progress and hides them until they end.
    in.consume();
    EXPECT_FALSE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.touchCount(), 0);
    // The same finger and press stay hidden while held, and their release too.
    in.beginFrame();
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.touchCount(), 0);
    in.pointerUp({5, 5});
    in.touchUp(1);
    in.beginFrame();
    EXPECT_FALSE(in.pointerReleasedThisFrame());
    EXPECT_EQ(in.touchCount(), 0);
    // A new gesture is seen again.
    in.pointerDown({6, 6});
    in.touchDown(1, {6, 6});
    in.beginFrame();
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.touchCount(), 1);
}

} // namespace
