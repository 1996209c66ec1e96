/*
 * Checks the conversions between screen pixels and the world, and the 3D and 2D casts built on
 * them, in worlds with and without a main camera. A screen position is a pixel plus a depth in z,
 * measured from the camera along its view. Each test builds its own world, since the functions
 * take their camera from the world they are given.
 */
#include "input/ScreenCast.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"

namespace cb {
namespace {

// The object belongs to the world, so the returned reference is good only as long as that world.
Camera& mainCamera(World& w, Vec3 position, Vec3 eulerDegrees, bool orthographic) {
    GameObject& o = w.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    o.transform().setEulerAngles(eulerDegrees);
    Camera& c = o.addComponent<Camera>();
    c.orthographic = orthographic;
    return c;
}

TEST(ScreenCast, ScreenToWorldAndBackAtSeveralDepthsInBothProjections) {
    for (bool orthographic : {false, true}) {
        TestWorld w;
        // Off the origin and turned about three axes, so a swapped axis or a wrong sign cannot
        // cancel out.
        const Camera& camera = mainCamera(w, {1, 2, -10}, {10, 20, 5}, orthographic);
        for (float depth : {0.5f, 3.0f, 10.0f, 250.0f})
            for (Vec2 pixel : {Vec2(0, 0), Vec2(270, 480), Vec2(539, 17), Vec2(100, 900)}) {
                Vec3 world;
                ASSERT_TRUE(ScreenCast::toWorldPoint(w, {pixel, depth}, world));
                const Vec3 back = camera.worldToScreenPoint(world);
                EXPECT_NEAR(back.x, pixel.x, 1e-2f) << orthographic << " " << depth;
                EXPECT_NEAR(back.y, pixel.y, 1e-2f) << orthographic << " " << depth;
                EXPECT_NEAR(back.z, depth, 1e-3f * depth) << orthographic;
                Ray ray;
                ASSERT_TRUE(ScreenCast::toWorldRay(w, {pixel, depth}, ray));
                const Vec3 along = world - ray.origin; // the point lies on the ray
                // The cross product is zero when the point lies on the ray's line. The tolerance
                // grows with distance: 0.0015 at depth 0.5, about 0.25 at 250.
                EXPECT_NEAR(glm::length(glm::cross(along, ray.direction)), 0.0f, 1e-3f * (1 + depth));
            }
    }
}

TEST(ScreenCast, WithoutAMainCameraNothingIsFound) {
    TestWorld w;
    w.createObject("Target").addComponent<BoxCollider>();
    Vec3 point;
    Ray ray;
    RaycastHit hit;
    EXPECT_FALSE(ScreenCast::toWorldPoint(w, {270, 480, 5}, point));
    EXPECT_FALSE(ScreenCast::raycast(w, {270, 480, 0}, ray, hit));
    EXPECT_FALSE(ScreenCast::pointCast(w, {270, 480, 0}));
}

TEST(ScreenCast, RayThroughTheScreenHitsWithinItsReach) {
    TestWorld w;
    mainCamera(w, {0, 0, -10}, Vec3(0), false);
    GameObject& target = w.createObject("Target");
    target.transform().setPosition({0, 0, 90.5f}); // near face 100 from the camera
    target.addComponent<BoxCollider>();
    Ray ray;
    RaycastHit hit;
    EXPECT_FALSE(ScreenCast::raycast(w, {270, 480, 0}, ray, hit, 99.0f));
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f); // the ray is kept even on a miss
    ASSERT_TRUE(ScreenCast::raycast(w, {270, 480, 0}, ray, hit));
    EXPECT_EQ(hit.gameObject(), &target);
}

TEST(ScreenCast, PointCastOnTheBoardPlaneWithEitherProjection) {
    struct Case {
        bool orthographic;
        // In an orthographic view depth does not move the point sideways, so 0 serves as well as
        // 10. In perspective the 10 is needed to land on the plane z = 0.
        float depth; // the toys' choice: the negated camera z, or 0 with an orthographic camera
    };
    for (const Case& c : {Case{false, 10.0f}, Case{true, 10.0f}, Case{true, 0.0f}}) {
        TestWorld w;
        mainCamera(w, {0, 0, -10}, Vec3(0), c.orthographic);
        GameObject& bubble = w.createObject("Bolla");
        bubble.transform().setPosition({1, 1, 0});
        bubble.addComponent<CircleCollider2D>();
        // About 0.22 from the circle's centre, so off centre but inside; the second point is 2
        // away.
        Vec3 screen = Camera::main(w)->worldToScreenPoint({1.2f, 0.9f, 0});
        screen.z = c.depth;
        EXPECT_EQ(ScreenCast::pointCast(w, screen).gameObject(), &bubble) << c.orthographic << " " << c.depth;
        screen = Camera::main(w)->worldToScreenPoint({-1, 1, 0});
        screen.z = c.depth;
        EXPECT_FALSE(ScreenCast::pointCast(w, screen));
    }
}

} // namespace
} // namespace cb
