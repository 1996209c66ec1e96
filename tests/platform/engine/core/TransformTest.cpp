/*
 * Pins down the conventions of transforms and cameras: the order of Euler turns, how a child's
 * world pose and scale derive from its parent, sibling order and path lookup, and the mapping
 * between screen points and world points. The tests that need objects build their own TestWorld,
 * so no scene state passes from one to the next. The camera tests place a tagged camera and send
 * points from the screen to the world, most of them back again and under both projections.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/TestWorld.h"

using namespace cb;

namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, EulerAnglesApplyZThenXThenY) {
    // Rotating (1,0,0) by z=90 gives (0,1,0); then x=90 takes it to (0,0,1); then y=90 to (1,0,0).
    expectNear(eulerToQuat({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0));
    expectNear(eulerToQuat({0, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 1, 0));
    expectNear(eulerToQuat({90, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 0, 1));
    // Angles must come back in the form they went in, so 350 may not return as -10; x stays under
    // 90, where the split into three angles is still unique.
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 200, 350), Vec3(0, 270, 45)})
        expectNear(quatToEuler(eulerToQuat(e)), e, 1e-2f);
}

TEST(Transform, WorldPoseFollowsParents) {
    TestWorld world;
    auto& parent = world.createObject("P");
    auto& child = world.createObject("C", &parent.transform());
    parent.transform().setPosition({1, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale(Vec3(2));
    child.transform().setLocalPosition({0, 0, 1});
    // Scale, then turn, then move: local (0,0,1) doubles to (0,0,2), y=90 swings it to (2,0,0),
    // and the parent's (1,0,0) makes it (3,0,0).
    expectNear(child.transform().position(), Vec3(3, 0, 0));
    expectNear(child.transform().forward(), Vec3(1, 0, 0));
    child.transform().setPosition({1, 5, 0});
    // The inverse path: (1,5,0) less the parent's position is (0,5,0), the turn about y leaves
    // that alone, and dividing by the scale of 2 gives 2.5.
    expectNear(child.transform().localPosition(), Vec3(0, 2.5f, 0));
    expectNear(child.transform().lossyScale(), Vec3(2));
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalPoseAndRefusesCycles) {
    TestWorld world;
    auto& a = world.createObject("A");
    auto& b = world.createObject("B");
    a.transform().setPosition({5, 0, 0});
    b.transform().setPosition({1, 1, 1});
    b.transform().setParent(&a.transform());
    expectNear(b.transform().position(), Vec3(1, 1, 1));
    // Keeping the world pose gave b the local position (-4,1,1); passing false keeps that local
    // value through both the detach and the reattach.
    b.transform().setParent(nullptr, false);
    b.transform().setParent(&a.transform(), false);
    expectNear(b.transform().position(), Vec3(5, 0, 0) + b.transform().localPosition());
    // b is already below a, so this would close a loop; the call returns false and a stays a root.
    EXPECT_FALSE(a.transform().setParent(&b.transform()));
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST(Transform, SiblingOrderAndFind) {
    TestWorld world;
    auto& root = world.createObject("R");
    for (const char* n : {"a", "b", "c"}) world.createObject(n, &root.transform());
    // The order a, b, c becomes c, a, b, which puts b at index 2.
    root.transform().child(2)->setAsFirstSibling();
    EXPECT_EQ(root.transform().child(0)->gameObject().name(), "c");
    EXPECT_EQ(root.transform().find("b")->siblingIndex(), 2);
    EXPECT_EQ(root.transform().child(5), nullptr);
    world.createObject("deep", root.transform().find("a"));
    EXPECT_NE(root.transform().find("a/deep"), nullptr);
    EXPECT_EQ(root.transform().find("a/none"), nullptr);
}

TEST(Transform, RotateInSelfAndWorldSpace) {
    TestWorld world;
    auto& t = world.createObject("T").transform();
    t.setEulerAngles({0, 0, 90});
    // z = 90 turns up into -x; a world-space turn about x leaves it there...
    t.rotate(Vec3(1, 0, 0), 90, Space::World);
    expectNear(t.up(), Vec3(-1, 0, 0));
    // ...while a turn about the object's own x first takes up to +z, which z = 90 keeps.
    t.setEulerAngles({0, 0, 90});
    t.rotate(Vec3(1, 0, 0), 90, Space::Self);
    expectNear(t.up(), Vec3(0, 0, 1));
    t.setPosition({0, 0, 0});
    t.lookAt({0, 0, -5});
    expectNear(t.forward(), Vec3(0, 0, -1));
}

class CameraConversion : public ::testing::TestWithParam<bool> {};

TEST_P(CameraConversion, ScreenToWorldAndBackAtSeveralDepths) {
    TestWorld world({.screenSize = {720, 1280}});
    auto& obj = world.createObject("Camera");
    obj.setTag("MainCamera");
    auto& cam = obj.addComponent<Camera>();
    cam.orthographic = GetParam();
    obj.transform().setPosition({1, 2, -10});
    obj.transform().setEulerAngles({10, 20, 0});
    ASSERT_EQ(Camera::main(world), &cam);
    for (float depth : {0.5f, 10.0f, 250.0f}) {
        for (Vec2 screen : {Vec2(0, 0), Vec2(360, 640), Vec2(700, 30)}) {
            const Vec3 world3 = cam.screenToWorldPoint({screen, depth});
            const Vec3 back = cam.worldToScreenPoint(world3);
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
            EXPECT_NEAR(back.z, depth, 1e-3f);
            const Ray ray = cam.screenPointToRay({screen, 0});
            // The projection onto the ray is a distance only if the direction has unit length, so
            // the check below relies on that as well.
            const float along = glm::dot(world3 - ray.origin, ray.direction);
            // The tolerance grows with depth: 0.002 at depth 0.5, 0.02 at 10 and 0.5 at 250.
            expectNear(ray.getPoint(along), world3, 2e-3f * std::max(1.0f, depth));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraConversion, ::testing::Values(false, true));

TEST(Camera, ACameraLookingAlongZAtZZeroMapsTheCentreOntoTheAxis) {
    TestWorld world({.screenSize = {540, 960}});
    auto& obj = world.createObject("Camera");
    obj.setTag("MainCamera");
    auto& cam = obj.addComponent<Camera>();
    obj.transform().setPosition({0, 0, -10});
    // The pop toys convert at depth = -camera z, landing on the plane z = 0.
    expectNear(cam.screenToWorldPoint({270, 480, 10}), Vec3(0, 0, 0));
    obj.setActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

} // namespace
