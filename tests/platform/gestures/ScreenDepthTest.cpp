/*
 * Checks how ScreenDepth turns a screen point into a world point and back, when that fails, and
 * how dampenFactor behaves across step lengths. The conversions work through the fixture's main
 * camera, which tests move or deactivate to change the outcome. Failure is reported by a false
 * return, so callers must test it before using the point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/gestures/GestureTestSupport.h"

using namespace cb;
using gesture_test::GestureWorld;

namespace {

TEST_F(GestureWorld, EachConversionFindsItsPointOnTheCameraRay) {
    camera->transform().setPosition({0, 2, -10});
    gesture_test::box(world, "Wall", {0, 2, 5}).transform().setLocalScale({20, 20, 1});
    world.step();
    const Vec2 centre = Vec2(world.screenSize()) * 0.5f;
    struct Case {
        ScreenDepth::Conversion conversion;
        float distance;
        Vec3 expected;
    };
    // `distance` means something else in each case. Fixed: 4 ahead of the camera at z -10 gives
    // -6. Depth: the plane at z 3. Raycast: the wall's near face is at 4.5, and the hit is pulled
    // back 0.5 towards the camera, to 4.
    for (const Case& c : {Case{ScreenDepth::Conversion::FixedDistance, 4, {0, 2, -6}},
                          Case{ScreenDepth::Conversion::DepthIntercept, 3, {0, 2, 3}},
                          Case{ScreenDepth::Conversion::PhysicsRaycast, 0.5f, {0, 2, 4}}}) {
        ScreenDepth depth{c.conversion, {}, PhysicsLayers::DefaultRaycast, c.distance};
        // Starts far from the expected points, so a conversion that returned true without writing
        // `p` would fail.
        Vec3 p{99};
        ASSERT_TRUE(depth.tryConvert(world, centre, p)) << int(c.conversion);
        EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-3f) << int(c.conversion);
        Vec2 back;
        ASSERT_TRUE(depth.tryConvertToScreen(world, p, back));
        EXPECT_NEAR(glm::distance(back, centre), 0.0f, 1e-2f);
    }
}

TEST_F(GestureWorld, ConversionsFailWithoutCameraPlaneOrHit) {
    const Vec2 centre = Vec2(world.screenSize()) * 0.5f;
    Vec3 p{7};
    // A plane behind the camera, a height plane the level view never meets, empty space.
    EXPECT_FALSE((ScreenDepth{ScreenDepth::Conversion::DepthIntercept, {}, PhysicsLayers::All, -5}).tryConvert(world, centre, p));
    EXPECT_FALSE((ScreenDepth{ScreenDepth::Conversion::HeightIntercept, {}, PhysicsLayers::All, 1}).tryConvert(world, centre, p));
    EXPECT_FALSE((ScreenDepth{ScreenDepth::Conversion::PhysicsRaycast, {}, PhysicsLayers::All, 0}).tryConvert(world, centre, p));
    // Failed conversions leave the output as it was.
    EXPECT_EQ(p, Vec3(7));
    // With its object inactive the camera is no longer found, and both directions fail.
    camera->gameObject().setActive(false);
    EXPECT_FALSE(ScreenDepth{}.tryConvert(world, centre, p));
    Vec2 s;
    EXPECT_FALSE(ScreenDepth{}.tryConvertToScreen(world, Vec3(0), s));
}

TEST(Dampening, NegativeMeansAtOnceAndTheFactorDoesNotDependOnTheFrameRate) {
    EXPECT_EQ(dampenFactor(-1, 0.016f), 1.0f);
    EXPECT_EQ(dampenFactor(0, 0.016f), 0.0f);
    const float one = dampenFactor(10, 0.02f);
    const float halfStep = dampenFactor(10, 0.01f);
    EXPECT_GT(one, 0.0f);
    EXPECT_LT(one, 1.0f);
    // The shares left over multiply: if a half step covered 0.1, two would leave 0.9 x 0.9 = 0.81,
    // and the full step would have to cover 0.19.
    EXPECT_NEAR(1 - (1 - halfStep) * (1 - halfStep), one, 1e-6f);
    EXPECT_GT(dampenFactor(20, 0.02f), one);
}

} // namespace
