/*
 * Plays finger paths against SwipeDetectors and checks which of them count as swipes. The fixture
 * sets up one detector for swipes to the left, and its listener stores each reported finger in
 * `heard`. Most tests use the `swipe` helper, which takes the finger from touch to lift and steps
 * once more, so `heard` is complete when it returns and the same finger id can be used again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gestures/GestureTestSupport.h"

using namespace cb;
using gesture_test::GestureWorld;

namespace {

class Swipes : public GestureWorld {
protected:
    SwipeDetector* detector = nullptr;
    // Holds copies of the fingers, so start, end and lift state can be checked after the frame
    // that reported them.
    std::vector<Finger> heard;

    void SetUp() override {
        auto& obj = world.createObject("Swipes");
        detector = &obj.addComponent<SwipeDetector>();
        detector->direction = SwipeDirection::Left;
        detector->minLength = 60;
        detector->maxTime = 0.5f;
        detector->angleTolerance = 45;
        detector->onSwipe.addListener([this](const Finger& f) { heard.push_back(f); });
        world.step();
    }
};

struct SwipeCase {
    const char* what;
    Vec2 delta;
    // Counts the steps from touch-down to lift, so 30 last exactly the 0.5 seconds of `maxTime`.
    int frames; // at 60 frames a second
    bool recognised;
};

TEST_F(Swipes, LimitsOfLengthTimeAndDirectionAreInsideAndJustPastThemOutside) {
    const Vec2 start{300, 500};
    // Half a degree past the tolerance. The path built from it is 100 long, well over the minimum,
    // so the angle alone rules it out.
    const float past45 = glm::radians(45.5f);
    const std::vector<SwipeCase> cases = {
        {"exactly the minimum length", {-60, 0}, 5, true},
        {"just short of it", {-59.8f, 0}, 5, false},
        {"exactly the longest time", {-100, 0}, 30, true},
        {"one frame longer", {-100, 0}, 31, false},
        {"exactly at the angle tolerance", {-80, 80}, 5, true},
        {"just past the tolerance", {-100 * std::cos(past45), 100 * std::sin(past45)}, 5, false},
        {"the opposite direction", {100, 0}, 5, false},
    };
    for (const SwipeCase& c : cases) {
        // One detector serves all the cases, so the record of the case before must go first.
        heard.clear();
        swipe(1, start, start + c.delta, c.frames);
        EXPECT_EQ(heard.size(), c.recognised ? 1u : 0u) << c.what;
    }
}

TEST_F(Swipes, TheLengthLimitIsInPointsOfAShortSideOf540Pixels) {
    // The limit of 60 points is now 120 pixels: a swipe of 100 is only 50 points and falls short,
    // while 120 just reaches it.
    world.setScreenSize({1080, 1920}); // two pixels a point
    swipe(1, {600, 900}, {600 - 100, 900}, 5);
    EXPECT_TRUE(heard.empty());
    swipe(1, {600, 900}, {600 - 120, 900}, 5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Swipes, TheSwipeReportsItsFingerWithStartAndEndAndNeedsTheLift) {
    world.touch(7, {400, 300});
    world.step();
    world.moveTouch(7, {250, 310});
    // The path is already over 150 pixels long and within the time limit, so only the missing lift
    // holds the swipe back.
    world.step(3);
    EXPECT_TRUE(heard.empty()) << "a finger still down has not swiped yet";
    world.lift(7);
    world.step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].index, 7);
    EXPECT_EQ(heard[0].startScreenPosition, Vec2(400, 300));
    EXPECT_EQ(heard[0].screenPosition, Vec2(250, 310));
    EXPECT_TRUE(heard[0].up);
}

TEST_F(Swipes, EachDirectionHasItsDetectorAndAnUnlimitedTimeAcceptsSlowSwipes) {
    std::vector<SwipeDirection> got;
    for (SwipeDirection d : {SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down}) {
        auto& other = world.createObject("Swipe").addComponent<SwipeDetector>();
        other.direction = d;
        // Zero switches the time limit off; the upward swipe of 120 frames below depends on it.
        other.maxTime = 0;
        // `d` is captured by value because the loop variable is gone when the listener runs.
        other.onSwipe.addListener([&got, d](const Finger&) { got.push_back(d); });
    }
    swipe(1, {300, 500}, {300, 800}, 120); // two seconds upwards
    swipe(2, {300, 500}, {300, 300}, 5);
    swipe(3, {100, 500}, {300, 500}, 5);
    EXPECT_EQ(got, (std::vector<SwipeDirection>{SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Right}));
    // The fixture's own detector was listening too, and none of the three paths goes left.
    EXPECT_TRUE(heard.empty());
}

TEST_F(Swipes, FingersThatStartOnTheInterfaceAreIgnoredUnlessTheFilterTakesThem) {
    addPanel(Vec2(400, 400));
    const Vec2 centre{270, 480};
    // This path meets the limits of length, time and direction, so the panel under its start is
    // the only reason to ignore it. The same path counts once the flag is off.
    swipe(1, centre, centre - Vec2(100, 0), 5);
    EXPECT_TRUE(heard.empty());
    detector->Use.ignoreStartedOverGui = false;
    swipe(1, centre, centre - Vec2(100, 0), 5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Swipes, ADisabledDetectorHearsNothingAndTwoFingersMakeTwoSwipes) {
    detector->setEnabled(false);
    swipe(1, {300, 500}, {100, 500}, 5);
    EXPECT_TRUE(heard.empty());
    detector->setEnabled(true);
    world.touch(1, {300, 500});
    world.touch(2, {300, 200});
    world.step();
    world.moveTouch(1, {100, 500});
    world.moveTouch(2, {150, 200});
    // Move and lift reach the detector in the same step, so the position at the lift must already
    // be the moved one. Each finger is judged on its own, giving two events in one frame.
    world.lift(1);
    world.lift(2);
    world.step();
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
