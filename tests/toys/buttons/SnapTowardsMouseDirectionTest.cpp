/*
 * Presses a lever, moves the pointer and checks when the handle jumps to one of its two ends. The
 * pointer's offset from the press point, taken along the lever's own up axis, decides the jump:
 * beyond zDist up gives max, beyond it down gives min, and anything smaller leaves the handle
 * where it is. Sound and haptics belong to the jump and not to the frames spent holding, and a
 * press must hit the handle first.
 */
#include <gtest/gtest.h>

#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/SnapTowardsMouseDirection.h"

using namespace cb;
using buttontest::boxAt;
using soundtest::Played;

namespace {

// A lever handle on a slot at local y 0 between min -0.5 and max 0.5, jumping after 0.3
// units of pointer travel.
class Lever : public ::testing::Test {
protected:
    buttontest::ButtonWorld scene;
    TestWorld& world = scene.world;
    SnapTowardsMouseDirection* lever = nullptr;

    void SetUp() override {
        world.buildScope([&] {
            GameObject& slot = world.createObject("Slot");
            // An offset slot keeps local and world positions apart: the handle's local y 0 is
            // world y -1, which is why the presses aim at (1, -1, 0).
            slot.transform().setPosition({1, -1, 0});
            lever = &boxAt(world, "Lever", {0, 0, 0}, Vec3(0.5f), &slot.transform()).addComponent<SnapTowardsMouseDirection>();
            lever->max = 0.5f;
            lever->min = -0.5f;
            lever->zDist = 0.3f;
        });
        world.step();
        scene.played();
    }

    float y() const { return lever->transform().localPosition().y; }
    // Moves the pointer once and then holds it for the given frames, so a larger count tests a
    // still finger, not a longer drag.
    void dragTo(Vec3 point, int frames = 1) {
        scene.moveTo(point);
        world.step(frames);
    }
};

TEST_F(Lever, DraggedUpPastZDistItJumpsToMaxWithOneClickAndDownToMinWithAnother) {
    scene.pressAt({1, -1, 0});
    world.step();
    EXPECT_TRUE(lever->isPressing);
    dragTo({1, -0.8f, 0}, 3); // within zDist
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_EQ(scene.played(), Played{});
    dragTo({1, -0.6f, 0}, 10); // 0.4 up, held there for ten frames
    EXPECT_FLOAT_EQ(y(), 0.5f);
    EXPECT_EQ(scene.played(), (Played{"switch"}));
    EXPECT_EQ(world.pulses().size(), 1u);
    dragTo({1, -1.1f, 0}, 3); // back within zDist of the press: stays up
    EXPECT_FLOAT_EQ(y(), 0.5f);
    // The pointer is now 0.5 below the press point, past zDist on the other side, so the handle
    // goes straight from max to min.
    dragTo({1, -1.5f, 0}, 5);
    EXPECT_FLOAT_EQ(y(), -0.5f);
    EXPECT_EQ(scene.played(), (Played{"switch"}));
    EXPECT_EQ(lever->transform().localPosition().x, 0.0f);
    EXPECT_EQ(lever->transform().localPosition().z, 0.0f);

    scene.releaseAt({1, -1.5f, 0});
    world.step();
    EXPECT_FALSE(lever->isPressing);
    // World y 2 is 3 units above the press point and would send a held lever to max.
    dragTo({1, 2, 0}, 3);
    EXPECT_FLOAT_EQ(y(), -0.5f);
    EXPECT_EQ(scene.played(), Played{});
}

TEST_F(Lever, APressThatMissesTheLeverNeverMovesIt) {
    // The handle's box reaches only 0.25 to each side of x 1, so a press at x 3 passes well clear
    // of it.
    scene.pressAt({3, -1, 0});
    world.step();
    dragTo({3, 1, 0}, 3);
    EXPECT_FALSE(lever->isPressing);
    EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST(LeverTurned, TheTravelIsMeasuredAlongTheLeversOwnUp) {
    buttontest::ButtonWorld scene;
    SnapTowardsMouseDirection* lever = nullptr;
    scene.world.buildScope([&] {
        GameObject& slot = scene.world.createObject("Slot");
        slot.transform().setLocalEulerAngles({0, 0, 90}); // the lever's up points along world -x
        lever = &boxAt(scene.world, "Lever", {0, 0, 0}, Vec3(0.5f), &slot.transform()).addComponent<SnapTowardsMouseDirection>();
        lever->transform().setLocalEulerAngles({0, 0, 0});
        lever->max = 0.5f;
        lever->min = -0.5f;
        lever->zDist = 0.3f;
    });
    scene.world.step();
    scene.pressAt({0, 0, 0});
    scene.world.step();
    // One full unit is more than three times zDist, so only the direction of the move can keep the
    // lever still.
    scene.moveTo({0, 1, 0}); // straight up the screen: across the lever
    scene.world.step(2);
    EXPECT_FLOAT_EQ(lever->transform().localPosition().y, 0.0f);
    // Returning to the press point makes the next move purely one along the lever, 0.4 against a
    // zDist of 0.3.
    scene.moveTo({0, 0, 0});
    scene.world.step();
    scene.moveTo({-0.4f, 0, 0});
    scene.world.step(2);
    EXPECT_NE(lever->transform().localPosition().y, 0.0f) << "moved along its own axis";
}

} // namespace
