/*
 * Checks which fingers a FingerFilter hands on, how their movement and centre are averaged, and
 * what a finger's record keeps from touch to lift. Touches are set on the world and read from the
 * records after a step, so the order of touch, step and check matters throughout.
 */
#include <gtest/gtest.h>

#include "tests/platform/gestures/GestureTestSupport.h"

using namespace cb;
using gesture_test::GestureWorld;

namespace {

TEST_F(GestureWorld, TheDefaultFilterTakesEveryFingerWithItsAverageMovement) {
    FingerFilter filter;
    EXPECT_TRUE(filter.getFingers(world).empty());
    // The average over no fingers is zero, so callers need no check for an empty list.
    EXPECT_EQ(FingerFilter::screenDelta(filter.getFingers(world)), Vec2(0));
    gestures();
    world.touch(1, {100, 100});
    world.touch(2, {300, 100});
    world.step();
    world.moveTouch(1, {110, 100});
    world.moveTouch(2, {330, 120});
    world.step();
    const auto fingers = filter.getFingers(world);
    ASSERT_EQ(fingers.size(), 2u);
    // The moves (10, 0) and (30, 20) average to (20, 10), and the positions (110, 100) and (330,
    // 120) to (220, 110).
    EXPECT_EQ(FingerFilter::screenDelta(fingers), Vec2(20, 10));
    EXPECT_EQ(FingerFilter::screenCenter(fingers), Vec2(220, 110));
    // The delta covers one frame only, so a step without a move brings it back to zero.
    world.step();
    EXPECT_EQ(FingerFilter::screenDelta(filter.getFingers(world)), Vec2(0)) << "held still";
}

TEST_F(GestureWorld, ASelectionFilterTakesOnlyTheFingerThatHoldsItsSelectable) {
    auto& target = gesture_test::box(world, "Target", {0, 0, 10}).addComponent<TouchSelectable>();
    FingerFilter filter;
    filter.requireSelected = true;
    filter.updateRequiredSelectable(&target);
    world.step();
    // Four units above the centre of a unit box, this finger misses the target. It stays down, so
    // the later check also shows that the filter leaves it out.
    world.touch(1, screenOf({0, 4, 10}));
    world.step();
    EXPECT_TRUE(filter.getFingers(world).empty()) << "not selected";
    world.touch(2, screenOf({0, 0, 10}));
    world.step();
    const auto fingers = filter.getFingers(world);
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0]->index, 2);
}

TEST_F(GestureWorld, AGivenSelectableIsKeptWhenTheOwnerOffersItsOwn) {
    auto& chosen = gesture_test::box(world, "Chosen", {0, 0, 10}).addComponent<TouchSelectable>();
    auto& own = gesture_test::box(world, "Own", {3, 0, 10}).addComponent<TouchSelectable>();
    FingerFilter filter;
    filter.requiredSelectable = &chosen;
    // The call fills `requiredSelectable` only when it is empty, as the test above relies on; a
    // selectable set beforehand wins.
    filter.updateRequiredSelectable(&own);
    EXPECT_EQ(filter.requiredSelectable.get(), &chosen);
}

TEST_F(GestureWorld, FingerRecordsKeepStartPositionTimeAndAge) {
    gestures();
    // Six steps pass first, so the touch is seen in the seventh frame, at 7/60 of a second.
    world.step(6);
    world.touch(4, {50, 60});
    world.step();
    const Finger* f = gestures().finger(4);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isNew);
    EXPECT_NEAR(f->startTime, 7.0 / 60.0, 1e-9) << "the real time of the frame it touched down in";
    world.moveTouch(4, {70, 90});
    world.step(30);
    f = gestures().finger(4);
    EXPECT_FALSE(f->isNew);
    EXPECT_EQ(f->startScreenPosition, Vec2(50, 60));
    EXPECT_EQ(f->screenPosition, Vec2(70, 90));
    EXPECT_EQ(f->swipeScreenDelta(), Vec2(20, 30));
    // The touch-down frame counts as age zero, and the 30 frames after it add up to half a second.
    EXPECT_NEAR(f->age, 0.5, 1e-9);
    world.lift(4);
    world.step();
    ASSERT_NE(gestures().finger(4), nullptr);
    EXPECT_TRUE(gestures().finger(4)->up) << "listed in the frame it lifts";
    world.step();
    EXPECT_EQ(gestures().finger(4), nullptr);
}

} // namespace
