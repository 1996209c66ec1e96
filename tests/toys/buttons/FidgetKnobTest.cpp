/*
 * Drives a knob through pointer presses and reads its transform to see which tweens ran and how
 * far they got. The fixture gives it three steps that do not play by themselves, two sharing the
 * string id and one with an integer id, so a press has to select by id as well as start them.
 * Expected angles follow from the linear quarter turn, which makes elapsed time readable as
 * degrees.
 */
#include <gtest/gtest.h>

#include "platform/tween.h"
#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/FidgetKnob.h"

using namespace cb;
using buttontest::boxAt;
using soundtest::Played;

namespace {

// A knob whose id "1" tweens turn it to 90 degrees about z in 0.4 s and lift it, and a tween
// without that id that moves it sideways.
// g++ 12 at -O2 takes the string member of a TweenId that holds an int, moved into the list,
// for uninitialised (a known false report on std::variant).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
class Knob : public ::testing::Test {
protected:
    buttontest::ButtonWorld scene;
    TestWorld& world = scene.world;
    GameObject* knob = nullptr;

    void SetUp() override {
        world.buildScope([&] {
            knob = &boxAt(world, "Knob", {0, 0, 0});
            auto& animation = knob->addComponent<TweenAnimation>();
            animation.steps.push_back({.type = TweenAnimation::Type::LocalRotate,
                                       .to = {0, 0, 90},
                                       .duration = 0.4,
                                       .ease = Ease::Linear,
                                       .id = "1",
                                       .autoPlay = false});
            // With its 0.1 s delay this step ends 0.5 s after a press, later than the turn, and
            // its delay shows whether a restart also rewinds the waiting time.
            animation.steps.push_back({.type = TweenAnimation::Type::Scale,
                                       .to = {1.2f, 1.2f, 1.2f},
                                       .duration = 0.4,
                                       .delay = 0.1,
                                       .id = "1",
                                       .autoPlay = false});
            animation.steps.push_back({.type = TweenAnimation::Type::LocalMove,
                                       .to = {3, 0, 0},
                                       .duration = 5,
                                       .id = 1, // the integer, not "1"
                                       .autoPlay = false});
            knob->addComponent<FidgetKnob>();
        });
        world.step();
        // Empties the play log, so that each test sees only the sounds of its own presses.
        scene.played();
    }
    float angle() const { return knob->transform().localEulerAngles().z; }
};
#pragma GCC diagnostic pop

TEST_F(Knob, APressPlaysItsIdOneTweensWithAShake) {
    scene.click({0, 0, 0});
    EXPECT_TRUE(world.logged("Animation Play Call"));
    EXPECT_EQ(scene.played(), (Played{"+shake"}));
    // The click has already used two frames, so this wait goes past 0.5 s, the end of the delayed
    // scale.
    world.stepSeconds(0.5);
    EXPECT_NEAR(angle(), 90.0f, 0.01f);
    EXPECT_NEAR(knob->transform().localScale().x, 1.2f, 1e-4f);
    // The sideways move would have left x above 0 by now if the integer id had matched as well.
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 0.0f);
}

TEST_F(Knob, ASecondPressRestartsTheTweensFromTheirBeginning) {
    scene.click({0, 0, 0});
    world.stepSeconds(0.2);
    // About 0.23 s have passed with the click's two frames, so the linear turn stands near 52
    // degrees; the bounds leave room for a few frames either way.
    const float midway = angle();
    EXPECT_GT(midway, 30.0f);
    EXPECT_LT(midway, 75.0f);
    scene.pressAt({0, 0, 0});
    world.step();
    // One frame of 1/60 s turns the knob by about 4 degrees, while a tween that went on from
    // midway would be far beyond 10.
    EXPECT_LT(angle(), 10.0f) << "back at the beginning";
    EXPECT_NEAR(knob->transform().localScale().x, 1.0f, 0.02f) << "the delayed scale waits again";
    world.stepSeconds(0.3);
    // About 0.32 s after the second press the angle is near 71 degrees; timed from the first press
    // it would have reached 90 already.
    EXPECT_LT(angle(), 85.0f) << "a full 0.4 s from the second press";
    world.stepSeconds(0.2);
    EXPECT_NEAR(angle(), 90.0f, 0.01f);
    EXPECT_EQ(world.logCount("Animation Play Call"), 2u);
}

} // namespace
