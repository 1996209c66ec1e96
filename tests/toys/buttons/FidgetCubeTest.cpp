/*
 * Builds a cube with up to two hidden faces and a half-second ball clip, then checks what the toy
 * shows at start and when its ball sounds. The first step after building lets the component start,
 * so the faces are examined only after it. The sound test gives each case a fresh world, because
 * the stored preference and the play log belong to the world.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio/AudioSource.h"
#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/FidgetCube.h"

using namespace cb;

namespace {

struct Cube {
    FidgetCube* cube = nullptr;
    AudioSource* ball = nullptr;
    GameObject* faces[2] = {};

    // Takes at most 2 children, as faces has two slots. The faces begin inactive, so an active one
    // must have been switched on by the component.
    explicit Cube(TestWorld& world, int children = 2) {
        world.buildScope([&] {
            GameObject& object = world.createObject("Cube");
            for (int i = 0; i < children; ++i) {
                faces[i] = &world.createObject("Face" + std::to_string(i), &object.transform());
                faces[i]->setActive(false);
            }
            ball = &object.addComponent<AudioSource>();
            ball->setClip(soundtest::clip("spinningball", 0.5));
            cube = &object.addComponent<FidgetCube>();
            cube->spiningBall = ball;
        });
        world.step();
    }
};

TEST(FidgetCube, ShowsItsSecondChildAtStart) {
    TestWorld world;
    Cube c(world);
    EXPECT_FALSE(c.faces[0]->activeSelf());
    EXPECT_TRUE(c.faces[1]->activeSelf());

    TestWorld other;
    Cube lonely(other, 1);
    EXPECT_TRUE(other.logged("FidgetCube on \"Cube\" has 1 children, needs 2"));
}

TEST(FidgetCube, TheSpinningBallFollowsTheSoundPreferenceAndIsNotRestartedWhilePlaying) {
    struct Case {
        const char* what;
        bool stored;
        int sound;
        bool plays;
    };
    // A stored 0 means sound on and 1 means off; with no key stored the ball still plays.
    for (const Case c : {Case{"absent key", false, 0, true}, Case{"sound on", true, 0, true},
                         Case{"sound off", true, 1, false}}) {
        TestWorld world;
        if (c.stored) world.prefs().setInt("Sound", c.sound);
        Cube cube(world);
        soundtest::takePlayed(world);
        cube.cube->PlaySpinningBallSound();
        EXPECT_EQ(cube.ball->isPlaying(), c.plays) << c.what;
        world.stepSeconds(0.2);
        cube.cube->PlaySpinningBallSound();
        EXPECT_EQ(soundtest::takePlayed(world).size(), c.plays ? 1u : 0u) << c.what << ": once while it plays";
        // The clip lasts 0.5 s: the call at 0.2 s falls inside it, and this wait brings the total
        // to 0.6 s, so the next call may start it again.
        world.stepSeconds(0.4);
        cube.cube->PlaySpinningBallSound();
        EXPECT_EQ(soundtest::takePlayed(world).size(), c.plays ? 1u : 0u) << c.what << ": again once it ended";
    }
}

} // namespace
