/*
 * Runs particle systems inside a test world and checks how many particles live, where they are and
 * whether the system counts as playing or emitting. Time moves only through world.step, so every
 * count follows from the number of frames stepped. Particles come from the rate, from bursts while
 * playing, or from direct emit calls, and they are examined as a list copied out with
 * getParticles.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <vector>

#include "platform/engine/core/TestWorld.h"

namespace cb {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // 0.1 s frames make the counts easy to follow.
    TestWorld world{WorldOptions{{540, 960}, 7, "", true}, 0.1};

    // Gives a system that does nothing by itself, so that each test sees only the particles it
    // asks for. Adding the component starts it playing, hence the stop with clearing before the
    // settings are changed.
    ParticleSystem& quietSystem() {
        auto& p = world.createObject("Effect").addComponent<ParticleSystem>();
        p.stop(true);
        p.rateOverTime = 0;
        p.startSpeed = 0;
        p.startLifetime = 1.0f;
        p.looping = false;
        p.duration = 1.0f;
        return p;
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndEmitsAtItsRate) {
    auto& p = world.createObject("Smoke").addComponent<ParticleSystem>();
    EXPECT_TRUE(p.isPlaying());
    // No particle dies within the second stepped here, so the live count equals the number
    // emitted.
    p.startLifetime = 100.0f;
    world.step(10); // one second at 10 per second
    EXPECT_NEAR(p.particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
    auto& p = quietSystem();
    p.bursts = {{0.0f, 5}, {0.35f, 3}};
    // Outliving the whole test keeps every particle in the count, which makes it a running total
    // of the bursts: 5, then 8, then 13.
    p.startLifetime = 10.0f;
    p.looping = true;
    p.play();
    world.step();
    EXPECT_EQ(p.particleCount(), 5);
    world.step(3); // 0.4 s
    EXPECT_EQ(p.particleCount(), 8);
    world.step(6); // 1.0 s: the next cycle's burst at 0
    EXPECT_EQ(p.particleCount(), 13);
}

// A one-off puff: emitted without playing, the particles still move, age and go.
TEST_F(ParticleSystemTest, ParticlesEmittedWhileStoppedLiveOutTheirLifetime) {
    auto& p = quietSystem();
    p.startSpeed = 1.0f;
    p.startLifetime = 0.5f;
    p.emit(4);
    ASSERT_EQ(p.particleCount(), 4);
    std::vector<ParticleSystem::Particle> live;
    world.step(2);
    p.getParticles(live);
    ASSERT_EQ(live.size(), 4u);
    // Two frames make 0.2 s at speed 1, so age and distance should both be near 0.2. The limits
    // leave some slack.
    EXPECT_GT(live[0].age, 0.15f);
    EXPECT_GT(glm::length(live[0].position - p.transform().position()), 0.1f);
    // Six frames in all reach 0.6 s, past the lifetime of 0.5 s.
    world.step(4);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndPlayingEndsWithTheLast) {
    auto& p = quietSystem();
    p.bursts = {{0.0f, 4}};
    p.looping = true;
    p.play();
    world.step();
    // Without the clear argument, stop only ends emission. The system still counts as playing
    // until its last particle is gone.
    p.stop();
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 4);
    // Nine frames since play make 0.9 s, just short of the 1 s lifetime.
    world.step(8);
    EXPECT_TRUE(p.isPlaying());
    world.step(2); // lifetime 1 s reached
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleSystemTest, StopWithClearEndsAtOnceAndNonLoopingEndsAfterDuration) {
    auto& p = quietSystem();
    p.bursts = {{0.0f, 4}};
    p.play();
    world.step();
    p.stop(true);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
    p.rateOverTime = 10;
    // The lifetime is shorter than a frame, so no leftover particle keeps the system playing once
    // its duration is over.
    p.startLifetime = 0.05f;
    p.play();
    // 0.9 s lies inside the 1 s duration. The three frames after it reach 1.2 s and end it without
    // a call to stop.
    world.step(9);
    EXPECT_TRUE(p.isPlaying());
    world.step(3);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadMovedAndRecoloured) {
    auto& p = quietSystem();
    p.simulationSpace = ParticleSystem::Space::World;
    p.startLifetime = 5.0f;
    // Particles emitted before play must survive it, as play starts emission but does not clear.
    p.emit(3);
    p.play();
    std::vector<ParticleSystem::Particle> live;
    ASSERT_EQ(p.getParticles(live), 3);
    // The list is a copy, so these edits have no effect until setParticles hands them back.
    live[1].position = Vec3(4, 5, 0);
    live[1].color = Color(0, 0, 0, 0);
    p.setParticles(live);
    world.step();
    p.getParticles(live);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[1].position, Vec3(4, 5, 0)); // no speed: stays put, order kept
    EXPECT_EQ(live[1].color, Color(0, 0, 0, 0));
    // With a count, only that many entries from the front are kept and the rest of the live
    // particles go.
    p.setParticles(live, 1);
    EXPECT_EQ(p.particleCount(), 1);
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveParticlesInGameTime) {
    auto& p = quietSystem();
    p.simulationSpace = ParticleSystem::Space::World;
    p.shape = ParticleSystem::Shape::Sphere;
    // A zero radius puts the particle exactly at the emitter, so gravity alone explains its
    // movement.
    p.shapeRadius = 0;
    p.gravityModifier = 1.0f;
    p.startLifetime = 10.0f;
    p.emit(1);
    p.play();
    world.step(5);
    std::vector<ParticleSystem::Particle> live;
    p.getParticles(live);
    // Five frames are 0.5 s, which gives a speed of 4.905 downwards. Free fall over that time
    // covers about 1.23 units, hence the limit of -1 below.
    EXPECT_NEAR(live[0].velocity.y, -9.81f * 0.5f, 1e-3f);
    EXPECT_LT(live[0].position.y, -1.0f);
    const Vec3 before = live[0].position;
    // Frames keep running at time scale 0, but no game time passes and the particle must hold
    // still.
    world.setTimeScale(0);
    world.step(5);
    p.getParticles(live);
    EXPECT_EQ(live[0].position, before);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereEmittedAndLocalOnesFollow) {
    auto& worldSpace = quietSystem();
    worldSpace.simulationSpace = ParticleSystem::Space::World;
    worldSpace.shapeRadius = 0;
    worldSpace.transform().setPosition(Vec3(2, 0, 0));
    worldSpace.emit(1);
    // Moving the emitter after emission is what separates the two spaces: this particle stays at x
    // = 2, while the local one below is carried to y = 3.
    worldSpace.transform().setPosition(Vec3(9, 0, 0));
    auto& local = quietSystem();
    local.shapeRadius = 0;
    local.emit(1);
    local.transform().setPosition(Vec3(0, 3, 0));
    EXPECT_NEAR(worldSpace.bounds().center().x, 2.0f, 1e-5f);
    EXPECT_NEAR(local.bounds().center().y, 3.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmissionAndDeactivationClears) {
    auto& p = quietSystem();
    p.maxParticles = 5;
    p.emit(20);
    // Emission beyond the cap is dropped, so 15 of the 20 never appear.
    EXPECT_EQ(p.particleCount(), 5);
    p.gameObject().setActive(false);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
    // Set while the object is inactive, so that activating it is what starts the system again.
    p.playOnAwake = true;
    p.gameObject().setActive(true);
    EXPECT_TRUE(p.isPlaying());
}

TEST_F(ParticleSystemTest, StartColoursArePickedFromTheList) {
    auto& p = quietSystem();
    p.startColors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    p.emit(40);
    std::vector<ParticleSystem::Particle> live;
    p.getParticles(live);
    int red = 0;
    for (const auto& q : live) {
        // Each particle takes one entry of the list unchanged, never a mix of two.
        EXPECT_TRUE(q.color == Color(1, 0, 0, 1) || q.color == Color(0, 0, 1, 1));
        red += q.color.r == 1.0f;
    }
    // Both colours must turn up among the 40, but no particular share is expected.
    EXPECT_GT(red, 0);
    EXPECT_LT(red, 40);
}

} // namespace
} // namespace cb
