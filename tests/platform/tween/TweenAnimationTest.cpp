/*
 * Runs TweenAnimation components in a test world and checks where the object stands after a number
 * of world steps. The expected values rest on 60 steps a second, so 15 steps are half of a 0.5 s
 * tween. Tween steps are set inside a build scope, start by themselves unless autoPlay is off, and
 * are then steered by play, restart and kill, or by id through the world's TweenSystem.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/tween.h"

using namespace cb;

namespace {

using Step = TweenAnimation::Step;
using Type = TweenAnimation::Type;

// In degrees: it is used for angles.
constexpr float kTolerance = 1e-2f;

// An object with a TweenAnimation whose steps are set as a scene builder would set them.
TweenAnimation& animated(World& world, const std::string& name, std::vector<Step> steps) {
    TweenAnimation* anim = nullptr;
    // The steps are assigned after addComponent but still inside the scope; the tests count on
    // them playing without a call to play().
    world.buildScope([&] {
        anim = &world.createObject(name).addComponent<TweenAnimation>();
        anim->steps = std::move(steps);
    });
    return *anim;
}

// The size of the turn from a to b in degrees. Near zero it is steadier than an Euler angle, where
// a hair below 0 may read as almost 360.
float angleBetween(Quat a, Quat b) { return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b))); }

TEST(TweenAnimation, AutoPlayStepsRunOnEnableAndTheOthersWaitForPlay) {
    TestWorld world;
    TweenAnimation& anim = animated(world, "Knob",
                                    {{.type = Type::LocalRotate, .to = {0, 0, 90}, .duration = 0.5, .ease = Ease::Linear},
                                     {.type = Type::Scale,
                                      .to = {2, 2, 2},
                                      .duration = 0.5,
                                      .ease = Ease::Linear,
                                      .autoPlay = false}});
    Transform& t = anim.transform();
    world.step(15);
    EXPECT_NEAR(t.localEulerAngles().z, 45.0f, kTolerance);
    EXPECT_EQ(t.localScale(), Vec3(1));
    // Starts the waiting scale while the rotation goes on: 15 steps later the rotation is at its
    // end and the scale half-way from 1 to 2.
    anim.play();
    world.step(15);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, kTolerance);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    world.step(30);
    EXPECT_EQ(t.localScale(), Vec3(2));

    anim.restart(); // both finished and kept: back to their starts, and again
    EXPECT_NEAR(angleBetween(t.localRotation(), Quat(1, 0, 0, 0)), 0.0f, kTolerance);
    EXPECT_EQ(t.localScale(), Vec3(1));
    world.step(30);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, kTolerance);
    EXPECT_EQ(t.localScale(), Vec3(2));
}

TEST(TweenAnimation, RestartByIdReplaysTheObjectsTweensWithThatIdFromTheFirstStepsStart) {
    TestWorld world;
    TweenAnimation& knob = animated(
        world, "Knob",
        {{.type = Type::LocalRotate, .to = {0, 0, 90}, .duration = 0.25, .ease = Ease::Linear, .id = "1"},
         {.type = Type::LocalRotate, .to = {0, 0, 0}, .duration = 0.25, .delay = 0.25, .ease = Ease::Linear, .id = "1"},
         {.type = Type::LocalMove, .to = {0, 1, 0}, .duration = 0.5, .ease = Ease::Linear, .id = "2"}});
    Transform& t = knob.transform();
    TweenSystem& tweens = TweenSystem::of(world);
    world.step(60);
    ASSERT_NEAR(angleBetween(t.localRotation(), Quat(1, 0, 0, 0)), 0.0f, kTolerance);
    ASSERT_EQ(t.localPosition(), Vec3(0, 1, 0));

    // Both tweens with id "1" rewind, and the object must stand at the first one's start, 0
    // degrees, not at the second one's, 90.
    EXPECT_EQ(tweens.restart(knob.gameObject(), "1"), 2u);
    EXPECT_NEAR(angleBetween(t.localRotation(), Quat(1, 0, 0, 0)), 0.0f, kTolerance);
    world.step(8);
    // 0.25 s is 15 steps, so 8 of them give 90 * 8 / 15 = 48.
    EXPECT_NEAR(t.localEulerAngles().z, 48.0f, kTolerance);
    EXPECT_EQ(tweens.restart(knob.gameObject(), "1"), 2u); // pressed again quickly
    EXPECT_NEAR(angleBetween(t.localRotation(), Quat(1, 0, 0, 0)), 0.0f, kTolerance);
    world.step(15);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, kTolerance);
    world.step(15);
    EXPECT_NEAR(angleBetween(t.localRotation(), Quat(1, 0, 0, 0)), 0.0f, kTolerance);
    EXPECT_EQ(t.localPosition(), Vec3(0, 1, 0)); // id "2" untouched
}

TEST(TweenAnimation, KillStopsTheSwingWhereItIsAndPlayStartsItAgain) {
    TestWorld world;
    TweenAnimation* needle = nullptr;
    world.buildScope([&] {
        auto& pivot = world.createObject("Pivot");
        pivot.transform().setLocalEulerAngles({0, 0, 60});
        needle = &pivot.addComponent<TweenAnimation>();
        needle->steps = {{.type = Type::LocalRotate,
                          .to = {0, 0, -60},
                          .duration = 1,
                          .ease = Ease::InOutSine,
                          .loops = -1,
                          .loopType = LoopType::Yoyo}};
    });
    Transform& t = needle->transform();
    // 150 steps are 2.5 s: a run to -60, one back to 60 and half of a third, where the curve is at
    // 0.5 and the angle at 0.
    world.step(150); // one and a half swings: half-way back
    EXPECT_NEAR(angleBetween(t.localRotation(), Quat(1, 0, 0, 0)), 0.0f, 0.1f);
    // Moves the swing off the middle, so it is stopped at no special angle.
    world.step(7);
    needle->kill();
    const Quat stoppedAt = t.localRotation();
    world.step(60);
    EXPECT_EQ(t.localRotation(), stoppedAt);
    EXPECT_EQ(TweenSystem::of(world).activeCount(), 0u);

    needle->play();
    world.step(2);
    EXPECT_GT(angleBetween(t.localRotation(), stoppedAt), 0.01f);
}

TEST(TweenAnimation, DestroyingTheComponentEndsItsTweens) {
    TestWorld world;
    TweenAnimation& anim = animated(world, "Knob", {{.type = Type::Move, .to = {4, 0, 0}, .duration = 1}});
    GameObject& knob = anim.gameObject();
    world.step(10);
    world.destroy(anim);
    // Gives the removal a step to take effect before the position is noted. The move had run only
    // 10 of its 60 steps, so if it lived on, the position would still change.
    world.step();
    const Vec3 at = knob.transform().position();
    world.step(60);
    EXPECT_EQ(knob.transform().position(), at);
    EXPECT_EQ(TweenSystem::of(world).activeCount(), 0u);
}

TEST(TweenAnimation, BadStepsAreLoggedAndTheRestPlays) {
    TestWorld world;
    TweenAnimation& anim = animated(world, "Knob",
                                    {{.type = Type(99), .to = {1, 1, 1}},
                                     {.type = Type::Scale, .to = {3, 3, 3}, .duration = -2, .loops = -5}});
    // The messages must be there before the world's first step. A loop count of -1 means endless
    // in the swing test, but -5 falls back to one run.
    EXPECT_TRUE(world.logged("TweenAnimation on \"Knob\": step 0 has an unknown type and is skipped"));
    EXPECT_TRUE(world.logged("Tween of \"Knob\": duration -2 is not valid, using 0"));
    EXPECT_TRUE(world.logged("Tween of \"Knob\": loop count -5 is not valid, playing once"));
    // With the duration taken as 0, one step is enough to reach the end value.
    world.step();
    EXPECT_EQ(anim.transform().localScale(), Vec3(3));
    anim.restart();
    anim.kill();
}

} // namespace
