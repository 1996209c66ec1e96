/*
 * Clicks the two zones of rocker switches and checks tilt, sound, haptics and which zone is live
 * afterwards. A press on the enabled zone turns the body about its axis within 0.15 s, disables
 * that zone and enables the other, so the two alternate. The zones are children of the body and
 * turn with it, which matters when a second click is aimed at a tipped switch. The tests drain the
 * play log after the first step where they go on to compare sounds.
 */
#include <gtest/gtest.h>

#include "platform/haptics/HapticType.h"
#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/SwitchButton.h"

using namespace cb;
using buttontest::boxAt;
using soundtest::Played;

namespace {

struct Rocker {
    SwitchButton* component = nullptr;
    Collider* up = nullptr;
    Collider* down = nullptr;
    Vec3 upPoint{0}, downPoint{0};
};

// A rocker at `x` with its "Up" zone above its centre and "Down" below; "Up" starts enabled
// and "Down" disabled, as the switch rests tipped towards "Down".
Rocker addRocker(World& world, float x) {
    Rocker r;
    world.buildScope([&] {
        GameObject& body = world.createObject("Switch");
        body.transform().setPosition({x, 0, 0});
        // The boxes are 1 high and centred 0.6 from the middle, so Up covers y 0.1 to 1.1 and Down
        // -1.1 to -0.1. They never overlap, and a click at either centre can meet only one.
        r.up = boxAt(world, "Up", {0, 0.6f, 0}, {1, 1, 0.4f}, &body.transform()).getComponent<BoxCollider>();
        r.down = boxAt(world, "Down", {0, -0.6f, 0}, {1, 1, 0.4f}, &body.transform()).getComponent<BoxCollider>();
        r.down->setEnabled(false);
        r.component = &body.addComponent<SwitchButton>();
        r.component->Up = r.up;
        r.component->Down = r.down;
    });
    r.upPoint = {x, 0.6f, 0};
    r.downPoint = {x, -0.6f, 0};
    return r;
}

// Compares rotations instead of angle triples, since -15 and 345 degrees are the same turn. The
// absolute value is needed because a quaternion and its negative describe one rotation. The dot
// product is the cosine of half the angle between them, so 0.99999 allows about half a degree.
void expectEuler(Vec3 actual, Vec3 expected) {
    const Quat a = eulerToQuat(actual), e = eulerToQuat(expected);
    EXPECT_GT(std::abs(glm::dot(a, e)), 0.99999f) << "angles " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(SwitchButton, APressOnUpTipsItToMinusFifteenInAHundredAndFiftyMillisecondsAndArmsDown) {
    buttontest::ButtonWorld scene;
    const Rocker r = addRocker(scene.world, 0);
    scene.world.step();
    scene.played();
    scene.click(r.upPoint);
    EXPECT_EQ(scene.played(), (Played{"switch"}));
    ASSERT_FALSE(scene.world.pulses().empty());
    EXPECT_EQ(scene.world.pulses().back().type, HapticType::SoftImpact);
    EXPECT_FALSE(r.up->enabled());
    EXPECT_TRUE(r.down->enabled());
    // Two frames of 1/60 s have passed; the tween ends 0.15 s after the press.
    const double pressed = scene.world.time().time - 2 * scene.world.frameSeconds();
    // Stops shortly before the end of the tween; the 0.02 s that follow carry it past 0.15 s,
    // where the full angle must be reached.
    scene.world.stepUntil([&] { return scene.world.time().time >= pressed + 0.14; });
    EXPECT_GT(std::abs(r.component->transform().localEulerAngles().x), 0.5f) << "still turning before 0.15 s";
    scene.world.stepSeconds(0.02);
    expectEuler(r.component->transform().localEulerAngles(), {-15, 0, 0});

    scene.click(r.upPoint); // Up is off now: nothing
    EXPECT_EQ(scene.played(), Played{});
    // The point was taken from the untilted switch but still hits: a 15 degree tilt moves the
    // zone's centre only from y -0.6 to about -0.58.
    scene.click(r.downPoint);
    scene.world.stepSeconds(0.2);
    expectEuler(r.component->transform().localEulerAngles(), {15, 0, 0});
    EXPECT_EQ(scene.played(), (Played{"switch"}));
    EXPECT_TRUE(r.up->enabled());
    EXPECT_FALSE(r.down->enabled());
}

// Both switches have zones named "Up" and "Down", so a press must be matched to the switch's own
// colliders and not just to a name. At x -1.5 and 1.5 the one-unit-wide zones are 2 units apart.
TEST(SwitchButton, TwoSwitchesAnswerOnlyTheirOwnZones) {
    buttontest::ButtonWorld scene;
    const Rocker left = addRocker(scene.world, -1.5f);
    const Rocker right = addRocker(scene.world, 1.5f);
    scene.world.step();
    scene.played();
    scene.click(left.upPoint);
    scene.world.stepSeconds(0.2);
    EXPECT_EQ(scene.played(), (Played{"switch"}));
    expectEuler(left.component->transform().localEulerAngles(), {-15, 0, 0});
    expectEuler(right.component->transform().localEulerAngles(), {0, 0, 0});
    EXPECT_TRUE(right.up->enabled());
    EXPECT_FALSE(right.down->enabled());

    scene.click(right.upPoint);
    scene.world.stepSeconds(0.2);
    expectEuler(right.component->transform().localEulerAngles(), {-15, 0, 0});
    expectEuler(left.component->transform().localEulerAngles(), {-15, 0, 0});
    EXPECT_TRUE(left.down->enabled());
}

TEST(SwitchButton, TheTiltFollowsAxisRestAngleAndMaxRotation) {
    struct Case {
        Vec3 axis;
        float initialValue, maxRotation;
        Vec3 afterUp, afterDown;
    };
    // Up leads to initialValue - maxRotation about the axis and Down to initialValue +
    // maxRotation: 10 and 20 give -10 and 30, while -5 and 25 give -30 and 20.
    for (const Case c : {Case{{1, 0, 0}, 0, 15, {-15, 0, 0}, {15, 0, 0}}, Case{{0, 0, 1}, 10, 20, {0, 0, -10}, {0, 0, 30}},
                         Case{{1, 0, 0}, -5, 25, {-30, 0, 0}, {20, 0, 0}}}) {
        buttontest::ButtonWorld scene;
        Rocker r = addRocker(scene.world, 0);
        // The settings are changed before the first step, so the switch begins its life with them.
        r.component->Axis = c.axis;
        r.component->initialValue = c.initialValue;
        r.component->maxRotation = c.maxRotation;
        scene.world.step();
        scene.click(r.upPoint);
        scene.world.stepSeconds(0.2);
        expectEuler(r.component->transform().localEulerAngles(), c.afterUp);
        // Tipped about z the zones stay where they were for a ray straight ahead.
        scene.click(r.component->transform().transformPoint({0, -0.6f, 0}));
        scene.world.stepSeconds(0.2);
        expectEuler(r.component->transform().localEulerAngles(), c.afterDown);
    }
}

TEST(SwitchButton, ObjectsOfOtherNamesAndMissesDoNothing) {
    buttontest::ButtonWorld scene;
    const Rocker r = addRocker(scene.world, 0);
    // The lower-case name differs from "Up" only in case, and the box belongs to no switch;
    // clicking it must be as silent as the click into empty space at y 4.
    boxAt(scene.world, "up", {3, 0, 0});
    scene.world.step();
    scene.played();
    scene.click({3, 0, 0});
    scene.click({0, 4, 0});
    EXPECT_EQ(scene.played(), Played{});
    EXPECT_TRUE(r.up->enabled());
}

} // namespace
