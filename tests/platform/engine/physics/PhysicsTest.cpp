/*
 * Checks the scene-level 3D and 2D queries against game objects that are moved, scaled, switched
 * off or given new geometry between calls. A test builds its own TestWorld, adds colliders and
 * queries at once; no test steps the world, so a change has to reach the very next query without a
 * simulation step. The 3D raycasts return a bool and fill a RaycastHit, while the 2D queries
 * return the collider or the hit itself. Expected distances follow from the shapes' sizes, with a
 * small tolerance.
 */
#include "platform/engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/physics/SphereCollider.h"

#include "tests/platform/engine/physics/PhysicsScene.h"

namespace cb {
namespace {

using test::boxAt;
using test::kFrame;

// Starts at the origin and looks along +z, so a unit box centred at z = c should be hit at
// distance c - 0.5.
const Ray kForward{{0, 0, 0}, {0, 0, 1}};

TEST(PhysicsQueries, RayOfOneHundredUnitsMissesAColliderAtOneHundredAndOne) {
    TestWorld w({}, kFrame);
    GameObject& wall = boxAt(w, "Wall", {0, 0, 101.5f}); // front face at 101
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(w, kForward, hit, 100));
    // The hit is still fresh here, so this shows that a miss puts no collider into it.
    EXPECT_EQ(hit.collider, nullptr);
    ASSERT_TRUE(Physics::raycast(w, kForward, hit, 101.1f));
    EXPECT_EQ(hit.gameObject(), &wall);
    EXPECT_NEAR(hit.distance, 101.0f, 0.01f);
    // The front face is now at 99, inside the reach of 100 that fell short before.
    wall.transform().setPosition({0, 0, 99.5f}); // and the same frame's query sees it moved
    EXPECT_TRUE(Physics::raycast(w, kForward, hit, 100));
}

TEST(PhysicsQueries, DeactivatedObjectOrDisabledColliderIsInvisibleToTheNextQuery) {
    TestWorld w({}, kFrame);
    GameObject& front = boxAt(w, "Front", {0, 0, 3});
    GameObject& back = boxAt(w, "Back", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    EXPECT_EQ(hit.gameObject(), &front);
    front.setActive(false);
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    EXPECT_EQ(hit.gameObject(), &back);
    // This switches off the component while its object stays active, the other way for a collider
    // to drop out of queries.
    back.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::raycast(w, kForward, hit));
    EXPECT_TRUE(Physics::overlapBox(w, {0, 0, 6}, Vec3(1)).empty());
    front.setActive(true);
    // Back's collider is still disabled, so this hit can come from Front alone.
    EXPECT_TRUE(Physics::raycast(w, kForward, hit));
}

TEST(PhysicsQueries, LayerScaleAndShapeChangesArePickedUp) {
    TestWorld w({}, kFrame);
    GameObject& ball = w.createObject("Ball");
    ball.transform().setPosition({0, 0, 10});
    SphereCollider& sphere = ball.addComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
    // The radius grows from 0.5 to 2 with the scale, so the near side moves from 9.5 to 10 - 2 =
    // 8.
    ball.transform().setLocalScale(Vec3(4));
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 0.01f);
    sphere.setCenter({0, 0, -1}); // scaled with the object: 4 units nearer
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    // The centre is now at 10 - 4 = 6, and the radius of 2 brings the surface to 4.
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
    ball.setLayer(PhysicsLayers::IgnoreRaycast);
    EXPECT_FALSE(Physics::raycast(w, kForward, hit));
    // The default mask leaves out the IgnoreRaycast layer, so the caller has to ask for it
    // explicitly.
    EXPECT_TRUE(Physics::raycast(w, kForward, hit, kUnlimitedDistance, PhysicsLayers::All));
}

TEST(PhysicsQueries, ColliderRaycastTestsThatColliderAlone) {
    TestWorld w({}, kFrame);
    boxAt(w, "Blocker", {0, 0, 3});
    GameObject& plate = w.createObject("Plate");
    plate.transform().setPosition({0, 0, 8});
    CapsuleCollider& capsule = plate.addComponent<CapsuleCollider>();
    capsule.setDirection(0);
    RaycastHit hit;
    // Blocker stands in the path at z = 3, yet the plate's own surface at 8 - 0.5 = 7.5 is what
    // must be reported.
    ASSERT_TRUE(capsule.raycast(kForward, hit, 1000));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, 7.5f, 0.01f);
    // Along x, the rounded end is centred on (0.5, 0) with radius 0.5.
    EXPECT_FALSE(capsule.raycast(Ray{{0.9f, 0.35f, 0}, {0, 0, 1}}, hit, 1000));
    // From the end's centre this ray is off by (0.4, 0.25): 0.16 + 0.0625 = 0.2225, under 0.5² =
    // 0.25. With y = 0.35 the sum was 0.2825, outside.
    EXPECT_TRUE(capsule.raycast(Ray{{0.9f, 0.25f, 0}, {0, 0, 1}}, hit, 1000));
    // Here x is short of the rounded end, so only y counts, and 0.45 is under the radius.
    EXPECT_TRUE(capsule.raycast(Ray{{0.3f, 0.45f, 0}, {0, 0, 1}}, hit, 1000));
}

TEST(PhysicsQueries, MeshColliderFollowsItsMeshWhenReplacedOrEdited) {
    TestWorld w({}, kFrame);
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 4}, {1, -1, 4}, {0, 1, 4}};
    mesh->submeshes = {{0, 1, 2}};
    GameObject& o = w.createObject("Paper");
    MeshCollider& collider = o.addComponent<MeshCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(w, kForward, hit)); // no mesh yet
    collider.setSharedMesh(mesh);
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    for (Vec3& p : mesh->positions) p.z = 7;
    // The positions are edited in place behind the same pointer and the collider is not given the
    // mesh again; markChanged signals the edit.
    mesh->markChanged();
    ASSERT_TRUE(Physics::raycast(w, kForward, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST(PhysicsQueries, OverlapBoxFindsEachColliderOnce) {
    TestWorld w({}, kFrame);
    GameObject& a = boxAt(w, "A", {1, 0, 0});
    boxAt(w, "B", {5, 0, 0});
    const auto found = Physics::overlapBox(w, Vec3(0), {1, 1, 1});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), &a);
}

TEST(Physics2DQueries, PointCastFindsTheColliderUnderThePointWhereItNowIs) {
    TestWorld w({}, kFrame);
    GameObject& bubble = w.createObject("Bolla");
    bubble.transform().setPosition({2, 1, 0});
    CircleCollider2D& circle = bubble.addComponent<CircleCollider2D>();
    // The point is (0.3, 0.2) from the centre, about 0.36 away and so inside the circle.
    EXPECT_EQ(Physics2D::overlapPoint(w, {2.3f, 1.2f}), &circle);
    bubble.transform().setPosition({-2, 1, 0});
    EXPECT_EQ(Physics2D::overlapPoint(w, {2.3f, 1.2f}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint(w, {-2, 1}), &circle);
    circle.setEnabled(false);
    EXPECT_EQ(Physics2D::overlapPoint(w, {-2, 1}), nullptr);
}

TEST(Physics2DQueries, RotatedAndScaledShapesAndTheRayCast) {
    TestWorld w({}, kFrame);
    GameObject& bar = w.createObject("Bar");
    bar.transform().setEulerAngles({0, 0, 90});
    bar.transform().setLocalScale({2, 1, 1});
    bar.addComponent<BoxCollider2D>().setSize({2, 0.5f}); // 4 long, turned upright
    EXPECT_TRUE(Physics2D::overlapPoint(w, {0, 1.9f}));
    // Upright, the bar covers about x ±0.25 and y ±2; unrotated it would have contained this
    // point.
    EXPECT_FALSE(Physics2D::overlapPoint(w, {1.9f, 0}));

    GameObject& wedge = w.createObject("Wedge");
    wedge.transform().setPosition({6, 0, 0});
    wedge.addComponent<PolygonCollider2D>().setPoints({{-1, -1}, {1, -1}, {-1, 1}});
    const RaycastHit2D hit = Physics2D::raycast(w, {3, 0.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), &wedge);
    // The wedge's left edge is vertical at x = 6 - 1 = 5, two units from the start at x = 3.
    EXPECT_NEAR(hit.distance, 2.0f, 0.02f);
    EXPECT_FALSE(Physics2D::raycast(w, {3, 0.5f}, {1, 0}, 1.5f));
    EXPECT_EQ(Physics2D::raycast(w, {0, 1}, Vec2(0)).gameObject(), &bar); // a point pick
}

} // namespace
} // namespace cb
