/*
 * Feeds hand-built SDL events to the translator and checks the pointer, touch and key state that
 * the engine's input reports. Small builders fill in zeroed events, and the fixture passes a batch
 * through the translator before starting one input frame. Presses and finger ids carry over from
 * frame to frame, so the order of batches within a test matters. A second fixture runs the same
 * setup with the mouse also reported as a touch.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

// Positions are window units counted from the top left. `which` names the sending mouse;
// SDL_TOUCH_MOUSEID there marks an event SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. The default device is merely one
// that differs from SDL_MOUSE_TOUCHID, so the finger counts as real.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A high-DPI window: 270x480 window units, 540x960 pixels.
    explicit SdlInputTest(bool mouseAsTouch = false) : sdl_(SdlInputOptions{mouseAsTouch}) {
        sdl_.setViewSize({270, 480}, {540, 960});
    }

    // Feeds the events and folds them into one frame.
    void frame(std::initializer_list<SDL_Event> events) {
        // The whole batch is handled before the frame begins, so a test sees the combined result
        // of its events.
        for (const SDL_Event& e : events) sdl_.handle(e, input_);
        input_.beginFrame();
    }

    SdlInput sdl_;
    Input input_;
};

class SdlMouseAsTouchTest : public SdlInputTest {
protected:
    SdlMouseAsTouchTest() : SdlInputTest(true) {}
};

TEST_F(SdlInputTest, MousePositionsArePixelsFromTheBottomLeft) {
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)});
    EXPECT_TRUE(input_.pointerPressedThisFrame());
    // A mouse position means the middle of its window unit, and y is flipped. With two pixels to a
    // unit, x is 0.5 * 2 = 1 and y is 960 - 0.5 * 2 = 959.
    EXPECT_EQ(input_.pointerPosition(), Vec2(1, 959));
    frame({mouseMotion(269, 479)});
    EXPECT_TRUE(input_.pointerHeld());
    // The opposite corner: 269.5 * 2 = 539 and 960 - 479.5 * 2 = 1.
    EXPECT_EQ(input_.pointerPosition(), Vec2(539, 1));
    frame({mouseButton(SDL_MOUSEBUTTONUP, 100, 240)});
    EXPECT_TRUE(input_.pointerReleasedThisFrame());
    EXPECT_EQ(input_.pointerPosition(), Vec2(201, 479));
    EXPECT_EQ(input_.touchCount(), 0);
}

// SDL can mirror touches as mouse events and the mouse as touches. Taking both would count one
// action twice, so each copy is dropped by its special device id.
TEST_F(SdlInputTest, OnlyTheLeftButtonPressesAndSdlCopiesOfTouchesAreIgnored) {
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
           mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           mouseMotion(50, 50, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(input_.pointerPressedThisFrame());
    EXPECT_EQ(input_.pointerPosition(), Vec2(0));
    EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeIdsAndTheFirstOneDrivesThePointer) {
    frame({finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 1002, 0.75f, 1.0f)});
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.touches()[0].fingerId, 0);
    // Finger fractions scale straight to pixels without the half-unit shift of the mouse: 0.25 *
    // 540 = 135 and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(input_.touches()[0].position, Vec2(135, 720));
    EXPECT_EQ(input_.touches()[1].fingerId, 1);
    EXPECT_EQ(input_.touches()[1].position, Vec2(405, 0));
    EXPECT_TRUE(input_.pointerPressedThisFrame());
    EXPECT_EQ(input_.pointerPosition(), Vec2(135, 720));

    // The second finger moving does not move the pointer; the first one lifting releases it.
    frame({finger(SDL_FINGERMOTION, 1002, 0.5f, 0.5f), finger(SDL_FINGERUP, 1001, 0.0f, 0.0f)});
    EXPECT_TRUE(input_.pointerReleasedThisFrame());
    // The release takes the position of the lifting event itself: the top left corner, which is y
    // = 960 when counted from the bottom.
    EXPECT_EQ(input_.pointerPosition(), Vec2(0, 960));
    EXPECT_EQ(input_.touches()[1].position, Vec2(270, 480));

    // Id 0 is free again; the pointer follows a finger only when none drives it.
    frame({finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f)});
    // The finger that stayed down keeps id 1, so the new one gets 0 although it comes last in the
    // list.
    EXPECT_EQ(input_.touches().back().fingerId, 0);
    EXPECT_TRUE(input_.pointerPressedThisFrame());
}

TEST_F(SdlInputTest, StrayFingerEventsAndASecondPointerSourceAreIgnored) {
    // Neither event follows a finger-down with this id, so there is no touch to move or end.
    frame({finger(SDL_FINGERMOTION, 55, 0.5f, 0.5f), finger(SDL_FINGERUP, 55, 0.5f, 0.5f)});
    EXPECT_EQ(input_.touchCount(), 0);
    EXPECT_FALSE(input_.pointerReleasedThisFrame());

    // The mouse presses first and owns the pointer; the finger's press and release must not take
    // it over.
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f),
           finger(SDL_FINGERUP, 9, 0.9f, 0.9f)});
    EXPECT_TRUE(input_.pointerHeld());
    frame({});
    EXPECT_TRUE(input_.pointerHeld()); // the finger lifting did not release the mouse's press
    EXPECT_EQ(input_.pointerPosition(), Vec2(21, 939));
}

TEST_F(SdlInputTest, WithoutMouseAsTouchTheMouseMakesNoTouches) {
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseMotion(20, 20)});
    EXPECT_EQ(input_.touchCount(), 0);
}

// In this mode id 0 is set aside for the mouse, so a finger gets 1 even as the first finger down.
TEST_F(SdlMouseAsTouchTest, TheHeldLeftButtonIsTouchZeroAndFingersStartAtOne) {
    frame({mouseMotion(5, 5)});
    EXPECT_EQ(input_.touchCount(), 0); // not held: only the pointer moves
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touches()[0].fingerId, 0);
    EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input_.touches()[0].position, Vec2(21, 939));
    EXPECT_TRUE(input_.pointerPressedThisFrame());

    frame({mouseMotion(20, 10), finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)});
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input_.touches()[0].position, Vec2(41, 939));
    EXPECT_EQ(input_.touches()[1].fingerId, 1);

    frame({mouseButton(SDL_MOUSEBUTTONUP, 20, 10)});
    // An ended touch is still listed in the frame in which it ends.
    EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input_.pointerReleasedThisFrame());
}

TEST_F(SdlMouseAsTouchTest, ResetForgetsWhatWasHeld) {
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)});
    // Both the translator and the engine's input are cleared, so the releases that follow find no
    // press or finger to end.
    sdl_.reset();
    input_.reset();
    frame({mouseButton(SDL_MOUSEBUTTONUP, 10, 10), mouseMotion(30, 30), finger(SDL_FINGERUP, 77, 0.5f, 0.5f)});
    EXPECT_EQ(input_.touchCount(), 0);
    EXPECT_FALSE(input_.pointerReleasedThisFrame());
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    EXPECT_TRUE(input_.pointerPressedThisFrame());
}

TEST_F(SdlInputTest, KeysMapToTheEngineAndRepeatsAreDropped) {
    frame({keyDown(SDLK_ESCAPE)});
    EXPECT_TRUE(input_.keyPressedThisFrame(Key::Escape));
    // The Back key that Android sends counts as Escape. It is reported as a new press although no
    // key-up came in between.
    frame({keyDown(SDLK_AC_BACK)});
    EXPECT_TRUE(input_.keyPressedThisFrame(Key::Escape));
    frame({keyDown(SDLK_a), keyDown(SDLK_z), keyDown(SDLK_RETURN), keyDown(SDLK_SPACE, true)});
    EXPECT_TRUE(input_.keyPressedThisFrame(Key::A));
    EXPECT_TRUE(input_.keyPressedThisFrame(Key::Z));
    EXPECT_TRUE(input_.keyPressedThisFrame(Key::Return));
    EXPECT_FALSE(input_.keyPressedThisFrame(Key::Space));

    // Left unset on purpose of the check order: it is read only after a call that returned true.
    Key key;
    EXPECT_FALSE(keyFromSdl(SDLK_F1, key));
    EXPECT_TRUE(keyFromSdl(SDLK_LEFT, key));
    EXPECT_EQ(key, Key::Left);
}

} // namespace
} // namespace cb
