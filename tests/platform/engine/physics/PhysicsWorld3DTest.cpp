/*
 * Exercises the 3D physics world directly through body and shape ids, in three groups: how bodies
 * respond to forces, settings and bad input, what rays and box overlaps find, and which contacts a
 * step reports. Shapes belong to a body or, with an empty body id, stand static in the world.
 * Forces and torques take effect in the next step, while poses, layers, enabled flags and geometry
 * must show in queries at once. Each test owns a fresh world, and contact tests add up the events
 * returned step by step.
 */
#include "platform/engine/physics/PhysicsWorld3D.h"

#include <gtest/gtest.h>

#include "platform/engine/base/Log.h"

namespace cb {
namespace {

// Seconds per step. Several expected values below are computed from it, so changing it also
// changes how far bodies travel in a fixed number of steps.
constexpr float kStep = 0.02f;

// Sleeping is turned off along with gravity, so a body at rest stays in the simulation and a
// test's result does not depend on when it would doze off.
PhysicsWorld3D::Settings weightless() {
    PhysicsWorld3D::Settings s;
    s.gravity = Vec3(0);
    s.allowSleep = false;
    return s;
}

// The quaternion is given with w first, so (1, 0, 0, 0) means no rotation.
BodyPose at(Vec3 p) { return {p, Quat(1, 0, 0, 0)}; }

// With an empty body id the shape is static and the position is in world space; otherwise the
// position is relative to the body.
ShapeId addBox(PhysicsWorld3D& w, BodyId body, Vec3 size, Vec3 position = Vec3(0), bool trigger = false) {
    ShapeDesc d;
    d.geometry = BoxGeometry{size, Vec3(0)};
    d.body = body;
    d.pose = at(position);
    d.trigger = trigger;
    return w.createShape(d);
}

// The box sits on the body's origin. Only the body's id is returned, so tests that use this
// compare bodies in a hit and not shapes.
BodyId addBoxBody(PhysicsWorld3D& w, BodyType type, Vec3 position, Vec3 size = Vec3(1)) {
    const BodyId b = w.createBody(type, at(position));
    addBox(w, b, size);
    return b;
}

// Drops the contact events, so tests that count contacts call step themselves.
void stepFor(PhysicsWorld3D& w, int steps) {
    for (int i = 0; i < steps; ++i) w.step(kStep);
}

// A square facing along z, made of two triangles that share the diagonal from corner 0 to corner
// 2. A ray along z through the origin crosses the square exactly on that diagonal, so it also
// checks that no gap opens between the triangles.
std::shared_ptr<Mesh> quad(float halfSize, float z) {
    auto m = std::make_shared<Mesh>();
    m->positions = {
        {-halfSize, -halfSize, z}, {halfSize, -halfSize, z}, {halfSize, halfSize, z}, {-halfSize, halfSize, z}};
    m->submeshes = {{0, 1, 2, 0, 2, 3}};
    // The positions were written directly, so the bounds have to be brought up to date by hand.
    m->recalculateBounds();
    return m;
}

// ---- bodies -----------------------------------------------------------------------------

TEST(PhysicsWorld3DBodies, VelocityChangeTorqueTurnsLightAndHeavyAlike) {
    PhysicsWorld3D w(weightless());
    const BodyId light = addBoxBody(w, BodyType::Dynamic, {0, 0, 0}, {1, 1, 1});
    const BodyId heavy = addBoxBody(w, BodyType::Dynamic, {5, 0, 0}, {3, 1, 2});
    w.setMass(light, 0.1f);
    w.setMass(heavy, 50.0f);
    for (BodyId b : {light, heavy}) {
        // Drag would take a little off the spin during the step, and the expected 3 is checked to
        // 1e-4.
        w.setAngularDrag(b, 0);
        w.addTorque(b, {0, 0, 3}, ForceMode::VelocityChange);
    }
    w.step(kStep);
    EXPECT_NEAR(w.angularVelocity(light).z, 3.0f, 1e-4f);
    EXPECT_NEAR(w.angularVelocity(heavy).z, 3.0f, 1e-4f);

    // An impulse, in contrast, depends on the inertia.
    for (BodyId b : {light, heavy}) w.addTorque(b, {0, 0, 1}, ForceMode::Impulse);
    w.step(kStep);
    // For solid boxes the inertia about z is m(w² + h²)/12: about 0.017 for the light one and 41.7
    // for the heavy one. The light one would gain 60 rad/s but stops at the default cap of 7, a
    // gain of about 4. The heavy one gains about 0.024, so the factor of ten holds with plenty of
    // room.
    EXPECT_GT(w.angularVelocity(light).z - 3.0f, 10 * (w.angularVelocity(heavy).z - 3.0f));
}

TEST(PhysicsWorld3DBodies, RelativeTorqueActsAboutTheBodysOwnAxes) {
    PhysicsWorld3D w(weightless());
    const BodyId b = w.createBody(BodyType::Dynamic, {Vec3(0), glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0))});
    addBox(w, b, Vec3(1));
    w.setAngularDrag(b, 0);
    w.addRelativeTorque(b, {0, 0, 2}, ForceMode::VelocityChange); // local forward is world +x here
    w.step(kStep);
    // A quarter turn about y takes local z to world x, so the spin must appear in x and leave z at
    // zero.
    EXPECT_NEAR(w.angularVelocity(b).x, 2.0f, 1e-4f);
    EXPECT_NEAR(w.angularVelocity(b).z, 0.0f, 1e-4f);
}

TEST(PhysicsWorld3DBodies, VelocityChangeActsAtTheNextStepOnTopOfAVelocitySetMeanwhile) {
    PhysicsWorld3D w(weightless());
    const BodyId b = addBoxBody(w, BodyType::Dynamic, {0, 0, 0});
    w.setVelocity(b, {4, 0, 0});
    w.addForce(b, {0, 0, 5}, ForceMode::VelocityChange);
    // The getter shows the velocity that was set, while the added change waits for the step.
    EXPECT_EQ(w.velocity(b), Vec3(4, 0, 0)); // not yet
    w.setVelocity(b, Vec3(0));               // a reset in the same frame does not cancel it
    w.step(kStep);
    // The step starts from the reset velocity of zero and adds the waiting 5; the earlier 4 along
    // x is gone.
    EXPECT_NEAR(w.velocity(b).z, 5.0f, 1e-4f);
    EXPECT_NEAR(w.velocity(b).x, 0.0f, 1e-4f);
}

TEST(PhysicsWorld3DBodies, ForceModesScaleWithMassAsTheyShould) {
    struct Case {
        ForceMode mode;
        float expectedVelocity; // after one step, mass 2, input 10
    };
    // With mass 2, input 10 and a step of 0.02 s, the speeds are 0.1 for Force, 0.2 for
    // Acceleration, 5 for Impulse and 10 for VelocityChange. The first two are scaled by the step
    // length, and Force and Impulse are divided by the mass.
    for (const Case& c : {Case{ForceMode::Force, 10 / 2.0f * kStep}, Case{ForceMode::Acceleration, 10 * kStep},
                          Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
        // A new world for each case keeps speed from one mode out of the next.
        PhysicsWorld3D w(weightless());
        const BodyId b = addBoxBody(w, BodyType::Dynamic, Vec3(0));
        w.setMass(b, 2);
        w.addForce(b, {10, 0, 0}, c.mode);
        w.step(kStep);
        // The mode is printed on failure, because the cases share this one line.
        EXPECT_NEAR(w.velocity(b).x, c.expectedVelocity, 1e-4f) << int(c.mode);
    }
}

TEST(PhysicsWorld3DBodies, AngularVelocityIsCappedAtTheBodysMaximum) {
    PhysicsWorld3D w(weightless());
    const BodyId b = addBoxBody(w, BodyType::Dynamic, Vec3(0));
    EXPECT_FLOAT_EQ(w.maxAngularVelocity(b), 7.0f);
    w.addTorque(b, {0, 40, 0}, ForceMode::VelocityChange);
    w.step(kStep);
    // 40 rad/s was asked for and the default cap of 7 is what remains.
    EXPECT_NEAR(glm::length(w.angularVelocity(b)), 7.0f, 1e-3f);

    w.setMaxAngularVelocity(b, 50);
    w.addTorque(b, {0, 100, 0}, ForceMode::VelocityChange);
    w.step(kStep);
    EXPECT_NEAR(glm::length(w.angularVelocity(b)), 50.0f, 1e-2f);
    w.setAngularVelocity(b, {0, 0, 80});
    // The cap also holds for a spin that is set directly, with no step in between.
    EXPECT_NEAR(glm::length(w.angularVelocity(b)), 50.0f, 1e-2f);
}

TEST(PhysicsWorld3DBodies, KinematicBodyIsNotMovedByForcesOrGravity) {
    // This world has its default settings, so gravity is on and must leave the body alone as well.
    PhysicsWorld3D w;
    const BodyId b = addBoxBody(w, BodyType::Kinematic, {1, 2, 3});
    w.addForce(b, {100, 0, 0});
    w.addForce(b, {0, 50, 0}, ForceMode::VelocityChange);
    w.addTorque(b, {0, 0, 10}, ForceMode::Impulse);
    stepFor(w, 10);
    // An exact comparison, since a kinematic body without velocity should not be integrated at
    // all.
    EXPECT_EQ(w.bodyPose(b).position, Vec3(1, 2, 3));
    EXPECT_EQ(w.angularVelocity(b), Vec3(0));
}

TEST(PhysicsWorld3DBodies, KinematicBodyPushesADynamicOne) {
    PhysicsWorld3D w(weightless());
    const BodyId pusher = addBoxBody(w, BodyType::Kinematic, {0, 0, 0});
    const BodyId ball = addBoxBody(w, BodyType::Dynamic, {1.2f, 0, 0});
    for (int i = 1; i <= 20; ++i) {
        w.setBodyPose(pusher, at({0.05f * float(i), 0, 0}));
        w.step(kStep);
    }
    // The gap between the boxes is 0.2 at the start. The pusher ends at x = 1 with its face at
    // 1.5, so a box that was really pushed has its centre near 2 or beyond, and 1.5 leaves room
    // for some overlap.
    EXPECT_GT(w.bodyPose(ball).position.x, 1.5f);
}

TEST(PhysicsWorld3DBodies, FrozenAxesStayPutUnderForcesAndContacts) {
    PhysicsWorld3D w;
    const BodyId floor = addBoxBody(w, BodyType::Static, {0, -0.5f, 0}, {20, 1, 20});
    (void)floor;
    const BodyId b = addBoxBody(w, BodyType::Dynamic, {0, 3, 0});
    // Movement in y and z and rotation about x stay free, so each kind of push below has both a
    // blocked and a free part.
    w.setConstraints(b, RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                            RigidbodyConstraints::FreezeRotationZ);
    w.setVelocity(b, {5, 0, 2});
    w.addForce(b, {30, 0, 0}, ForceMode::Impulse);
    w.addTorque(b, {4, 4, 4}, ForceMode::VelocityChange);
    stepFor(w, 100);
    const BodyPose p = w.bodyPose(b);
    // Both the set velocity of 5 and the impulse of 30 point along the frozen x axis, and neither
    // may show.
    EXPECT_FLOAT_EQ(p.position.x, 0.0f);
    EXPECT_GT(p.position.z, 1.0f);              // a free axis moved
    EXPECT_LT(p.position.y, 1.0f);              // gravity still acts on y
    const Vec3 up = p.rotation * Vec3(0, 0, 1); // only rotation about x can tilt forward
    EXPECT_NEAR(up.x, 0.0f, 1e-4f);

    // The body may still carry speed from the first part, so freezing must hold it against that as
    // well as against the new push.
    w.setConstraints(b, RigidbodyConstraints::FreezeAll);
    const Vec3 held = w.bodyPose(b).position;
    w.addForce(b, {0, 30, 30}, ForceMode::VelocityChange);
    stepFor(w, 10);
    EXPECT_EQ(w.bodyPose(b).position, held);
}

TEST(PhysicsWorld3DBodies, GravityCanBeSwitchedOnLater) {
    PhysicsWorld3D w;
    const BodyId b = addBoxBody(w, BodyType::Dynamic, {0, 10, 0});
    w.setUseGravity(b, false);
    stepFor(w, 20);
    // 20 steps are 0.4 s; with gravity the body would already have dropped by about 0.78.
    EXPECT_FLOAT_EQ(w.bodyPose(b).position.y, 10.0f);
    w.setUseGravity(b, true);
    stepFor(w, 20);
    EXPECT_LT(w.bodyPose(b).position.y, 9.5f); // half of g for 0.4 s: 0.78 down
}

TEST(PhysicsWorld3DBodies, CenterOfMassIsTheCentreOfTheShapesUntilSetAndTheBodyTurnsAboutIt) {
    PhysicsWorld3D w(weightless());
    const BodyId b = w.createBody(BodyType::Dynamic, at({0, 0, 0}));
    const ShapeId box = addBox(w, b, Vec3(1), {2, 0, 0});
    // The body's only box is centred two units along x from the body's origin, and the centre of
    // mass follows it.
    EXPECT_NEAR(w.centerOfMass(b).x, 2.0f, 1e-5f);
    w.setCenterOfMass(b, Vec3(0));
    EXPECT_EQ(w.centerOfMass(b), Vec3(0));
    EXPECT_EQ(w.bodyPose(b).position, Vec3(0)); // the pose is kept when the centre moves
    w.setAngularDrag(b, 0);
    w.setAngularVelocity(b, {0, 0, 1});
    stepFor(w, 10);
    // With the centre of mass still in the box, the origin would have swung around the box instead
    // of staying put.
    EXPECT_NEAR(glm::length(w.bodyPose(b).position), 0.0f, 1e-4f); // turns about its origin
    const BodyPose shape = w.shapeWorldPose(box);
    // The box circles the origin: 10 steps at 1 rad/s turn it by 0.2 rad, and its distance of 2 is
    // kept.
    EXPECT_NEAR(glm::length(shape.position), 2.0f, 1e-4f);
}

TEST(PhysicsWorld3DBodies, DragSlowsABodyEvenBeyondOne) {
    PhysicsWorld3D w(weightless());
    const BodyId b = addBoxBody(w, BodyType::Dynamic, Vec3(0));
    w.setDrag(b, 10);
    w.setVelocity(b, {10, 0, 0});
    w.step(kStep);
    // The damping divides by 1 + step * drag: 10 / 1.2 is about 8.33. Multiplying by 1 - step *
    // drag would give 8, which the tolerance rules out, and would turn negative for large drags.
    EXPECT_NEAR(w.velocity(b).x, 10.0f / (1 + kStep * 10), 1e-3f);
}

TEST(PhysicsWorld3DBodies, StaleAndBadInputIsHarmless) {
    debugLog().clear();
    PhysicsWorld3D w;
    const BodyId b = addBoxBody(w, BodyType::Dynamic, Vec3(0));
    w.setMass(b, -1);
    // The refused value leaves the earlier mass of 1 in place.
    EXPECT_FLOAT_EQ(w.mass(b), 1.0f);
    EXPECT_TRUE(debugLog().contains("physics: body mass must be a positive number; the mass is kept"));
    w.setBodyPose(b, at(Vec3(NAN)));
    // A pose with NaN in it is ignored, so the body stays where it was.
    EXPECT_EQ(w.bodyPose(b).position, Vec3(0));
    w.destroyBody(b);
    EXPECT_FALSE(w.valid(b));
    w.setVelocity(b, Vec3(1));
    w.addForce(b, Vec3(1));
    // Calls with a dead id do nothing, and reading through one gives zero.
    EXPECT_EQ(w.velocity(b), Vec3(0));
    EXPECT_EQ(w.createBody(BodyType::Dynamic, at(Vec3(0))).index, b.index); // slot reused...
    // The index is the same again, so an id must carry more than its index to tell the old body
    // from the new one.
    EXPECT_FALSE(w.valid(b));                                               // ...but not the id
    w.step(-1);
    EXPECT_TRUE(debugLog().contains("physics: step length must be a positive number; the step is skipped"));
}

// ---- queries ----------------------------------------------------------------------------

TEST(PhysicsWorld3DQueries, RayReachesExactlyItsMaximumDistance) {
    PhysicsWorld3D w;
    const ShapeId wall = addBox(w, {}, {10, 10, 0.2f}, {0, 0, 101.1f}); // front face at z = 101
    // A reach of 100 ends one unit before the face, so nothing may be reported.
    EXPECT_FALSE(w.raycast(Vec3(0), {0, 0, 1}, 100));
    const auto hit = w.raycast(Vec3(0), {0, 0, 1}, 102);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, wall);
    EXPECT_NEAR(hit->distance, 101.0f, 1e-2f);
    EXPECT_NEAR(hit->point.z, 101.0f, 1e-2f);
    // The normal points out of the wall, back towards the start of the ray.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_TRUE(w.raycast(Vec3(0), {0, 0, 1})); // unlimited
}

TEST(PhysicsWorld3DQueries, RayTakesTheNearestAndSkipsTheIgnoreRaycastLayer) {
    PhysicsWorld3D w;
    const ShapeId near = addBox(w, {}, Vec3(1), {0, 0, 5});
    const ShapeId far = addBox(w, {}, Vec3(1), {0, 0, 10});
    EXPECT_EQ(w.raycast(Vec3(0), {0, 0, 1})->shape, near);
    w.setShapeLayer(near, PhysicsLayers::IgnoreRaycast);
    // The ignored box is passed through and does not block the one behind it.
    EXPECT_EQ(w.raycast(Vec3(0), {0, 0, 1})->shape, far);
    // Asking for all layers brings the nearer box back.
    EXPECT_EQ(w.raycast(Vec3(0), {0, 0, 1}, kUnlimitedDistance, PhysicsLayers::All)->shape, near);
}

TEST(PhysicsWorld3DQueries, DisabledShapesAndBodiesAreInvisibleAtOnce) {
    PhysicsWorld3D w;
    const ShapeId wall = addBox(w, {}, Vec3(1), {0, 0, 5});
    const BodyId body = addBoxBody(w, BodyType::Dynamic, {0, 0, 8});
    w.setShapeEnabled(wall, false);
    const auto hit = w.raycast(Vec3(0), {0, 0, 1});
    ASSERT_TRUE(hit);
    // The ray goes through the disabled wall at z = 5 and reaches the body's box at z = 8.
    EXPECT_EQ(hit->body, body);
    // Naming the shape directly does not get round its disabled flag.
    EXPECT_FALSE(w.raycastShape(wall, Vec3(0), {0, 0, 1}));
    EXPECT_TRUE(w.overlapBox({0, 0, 5}, Vec3(1), Quat(1, 0, 0, 0)).empty());
    w.setBodyEnabled(body, false);
    // Disabling the body hides its box as well, which was not disabled itself.
    EXPECT_FALSE(w.raycast(Vec3(0), {0, 0, 1}));
    w.setShapeEnabled(wall, true);
    EXPECT_EQ(w.raycast(Vec3(0), {0, 0, 1})->shape, wall);
}

TEST(PhysicsWorld3DQueries, MovedShapesAreFoundWhereTheyNowAre) {
    PhysicsWorld3D w;
    const ShapeId s = addBox(w, {}, Vec3(1), {0, 0, 5});
    const BodyId b = addBoxBody(w, BodyType::Kinematic, {3, 0, 5});
    // The two trade places: the static box leaves the z axis and the body's box moves onto it, so
    // a stale position of either would give the wrong answer.
    w.setShapePose(s, at({0, 10, 5}));
    w.setBodyPose(b, at({0, 0, 7}));
    const auto hit = w.raycast(Vec3(0), {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, b);
    EXPECT_EQ(w.raycast({0, 10, 0}, {0, 0, 1})->shape, s);
}

TEST(PhysicsWorld3DQueries, RayAgainstOneShapeIgnoresEverythingElse) {
    PhysicsWorld3D w;
    addBox(w, {}, Vec3(1), {0, 0, 5});
    const ShapeId target = addBox(w, {}, Vec3(1), {0, 0, 10});
    const auto hit = w.raycastShape(target, Vec3(0), {0, 0, 1}, 1000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, target);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-2f);
    // The target's near face is at 10 - 0.5 = 9.5, half a unit past this reach.
    EXPECT_FALSE(w.raycastShape(target, Vec3(0), {0, 0, 1}, 9));
    EXPECT_FALSE(w.raycastShape(target, Vec3(0), {0, 1, 0}, 1000));
}

TEST(PhysicsWorld3DQueries, CompoundBodiesAnswerPerShape) {
    PhysicsWorld3D w;
    const BodyId b = w.createBody(BodyType::Kinematic, at(Vec3(0)));
    const ShapeId left = addBox(w, b, Vec3(1), {-2, 0, 5});
    const ShapeId right = addBox(w, b, Vec3(1), {2, 0, 5});
    EXPECT_EQ(w.raycast({-2, 0, 0}, {0, 0, 1})->shape, left);
    EXPECT_EQ(w.raycast({2, 0, 0}, {0, 0, 1})->shape, right);
    // The boxes cover x from -2.5 to -1.5 and from 1.5 to 2.5, so the space between them must stay
    // open although they share a body.
    EXPECT_FALSE(w.raycast({0, 0, 0}, {0, 0, 1}));
    w.setShapeLayer(right, PhysicsLayers::IgnoreRaycast);
    EXPECT_FALSE(w.raycast({2, 0, 0}, {0, 0, 1}));
    // A query for one given shape takes no layer mask, so the IgnoreRaycast layer does not hide
    // it.
    EXPECT_EQ(w.raycastShape(right, {2, 0, 0}, {0, 0, 1})->shape, right);
    const auto inBox = w.overlapBox({2, 0, 5}, Vec3(0.2f), Quat(1, 0, 0, 0));
    ASSERT_EQ(inBox.size(), 1u);
    // The overlap query still finds the box on the IgnoreRaycast layer, unlike the default raycast
    // above.
    EXPECT_EQ(inBox[0], right);
}

TEST(PhysicsWorld3DQueries, OverlapBoxHonoursItsRotation) {
    PhysicsWorld3D w;
    const ShapeId a = addBox(w, {}, Vec3(0.5f), {3, 0, 0});
    const ShapeId b = addBox(w, {}, Vec3(0.5f), {0, 3, 0});
    // These are half extents: the query reaches x = ±4 and so touches the box at x = 3. Read as
    // full sizes, it would end at 2 and find nothing.
    const Vec3 longX(4, 0.2f, 0.2f);
    auto found = w.overlapBox(Vec3(0), longX, Quat(1, 0, 0, 0));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], a);
    // A quarter turn about z lays the long side along y, so the box at y = 3 is found in place of
    // the one at x = 3.
    found = w.overlapBox(Vec3(0), longX, glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], b);
}

TEST(PhysicsWorld3DQueries, MeshShapeIsHitAndCanBeReplaced) {
    debugLog().clear();
    PhysicsWorld3D w;
    ShapeDesc d;
    d.geometry = MeshGeometry{quad(1, 5), Vec3(1)};
    const ShapeId s = w.createShape(d);
    EXPECT_NEAR(w.raycast(Vec3(0), {0, 0, 1})->distance, 5.0f, 1e-3f);
    w.setShapeGeometry(s, MeshGeometry{quad(1, 8), Vec3(1)});
    EXPECT_NEAR(w.raycast(Vec3(0), {0, 0, 1})->distance, 8.0f, 1e-3f);
    w.setShapeGeometry(s, MeshGeometry{quad(1, 8), Vec3(1, 1, 0.5f)});
    // The scale applies to the mesh's own coordinates, so z = 8 at a scale of 0.5 lands at 4.
    EXPECT_NEAR(w.raycast(Vec3(0), {0, 0, 1})->distance, 4.0f, 1e-3f);

    auto damaged = quad(1, 3);
    // The quad has four vertices, 0 to 3, so index 9 points past the end.
    damaged->submeshes = {{0, 1, 9}};
    w.setShapeGeometry(s, MeshGeometry{damaged, Vec3(1)});
    // The refused mesh does not leave the former one behind: the quad at distance 4 must be gone
    // too.
    EXPECT_FALSE(w.raycast(Vec3(0), {0, 0, 1}));
    EXPECT_TRUE(debugLog().contains("physics: mesh collider data is damaged (index out of range); it is left out"));
}

// ---- contacts ---------------------------------------------------------------------------

struct Counter {
    int collisions = 0;
    int triggers = 0;
    void add(std::span<const ContactEvent> events) {
        for (const ContactEvent& e : events) (e.trigger ? triggers : collisions)++;
    }
};

TEST(PhysicsWorld3DContacts, FallingBoxEntersTheFloorOnceAndReportsWhere) {
    PhysicsWorld3D w;
    const ShapeId floor = addBox(w, {}, {20, 1, 20}, {0, -0.5f, 0});
    const BodyId b = addBoxBody(w, BodyType::Dynamic, {0, 2, 0});
    int entries = 0;
    // 200 steps are 4 s: the box falls 1.5 units and then rests on the floor, and the resting
    // contact must add no further entries.
    for (int i = 0; i < 200; ++i)
        for (const ContactEvent& e : w.step(kStep)) {
            ++entries;
            EXPECT_FALSE(e.trigger);
            EXPECT_TRUE(e.a == floor || e.b == floor);
            EXPECT_NEAR(e.point.y, 0.0f, 0.1f); // within the impact's penetration
        }
    EXPECT_EQ(entries, 1);
    EXPECT_NEAR(w.bodyPose(b).position.y, 0.5f, 0.05f);
}

TEST(PhysicsWorld3DContacts, TriggerIsEnteredOncePerEntry) {
    PhysicsWorld3D w(weightless());
    addBox(w, {}, Vec3(2), Vec3(0), true);
    const BodyId b = addBoxBody(w, BodyType::Kinematic, {-5, 0, 0}, Vec3(0.5f));
    Counter c;
    // Sets the same pose for 30 steps, so the body jumps there on the first and stays for the
    // rest.
    auto moveTo = [&](float x) {
        for (int i = 0; i < 30; ++i) {
            w.setBodyPose(b, at({x, 0, 0}));
            c.add(w.step(kStep));
        }
    };
    moveTo(0); // inside, and held there for many steps
    EXPECT_EQ(c.triggers, 1);
    moveTo(5);
    moveTo(0);
    // The step outside ends the contact without an event, and the return is counted as a second
    // entry.
    EXPECT_EQ(c.triggers, 2);
    EXPECT_EQ(c.collisions, 0);
}

TEST(PhysicsWorld3DContacts, ReEnabledShapeEntersAgainAndDisabledOneReportsNothing) {
    PhysicsWorld3D w(weightless());
    const ShapeId zone = addBox(w, {}, Vec3(2), Vec3(0), true);
    // Nothing pulls the body out of the zone, so it stays inside throughout and only the zone's
    // enabled flag changes.
    addBoxBody(w, BodyType::Dynamic, Vec3(0), Vec3(0.5f));
    Counter c;
    c.add(w.step(kStep));
    EXPECT_EQ(c.triggers, 1);
    w.setShapeEnabled(zone, false);
    for (int i = 0; i < 5; ++i) c.add(w.step(kStep));
    EXPECT_EQ(c.triggers, 1);
    w.setShapeEnabled(zone, true);
    c.add(w.step(kStep));
    // Nothing has moved, yet enabling the zone again counts as a fresh entry, because disabling it
    // ended the old contact.
    EXPECT_EQ(c.triggers, 2);
}

TEST(PhysicsWorld3DContacts, PairsNeedABodyAndTriggersOnABodyFollowIt) {
    PhysicsWorld3D w(weightless());
    addBox(w, {}, Vec3(2), Vec3(0), true); // static trigger
    addBox(w, {}, Vec3(1), Vec3(0));       // static solid inside it: never reported
    // It starts ten units away, so the first five steps leave just the static pair overlapping.
    const BodyId carrier = w.createBody(BodyType::Kinematic, at({10, 0, 0}));
    addBox(w, carrier, Vec3(0.5f), Vec3(0), true); // kinematic trigger
    Counter c;
    for (int i = 0; i < 5; ++i) c.add(w.step(kStep));
    EXPECT_EQ(c.triggers + c.collisions, 0);
    w.setBodyPose(carrier, at(Vec3(0)));
    c.add(w.step(kStep));
    EXPECT_EQ(c.triggers, 2); // the carried trigger meets both static shapes
    // Meeting the solid box counts as a trigger event, because one trigger in the pair is enough.
    EXPECT_EQ(c.collisions, 0);
}

TEST(PhysicsWorld3DContacts, DestroyingABodyLeavesItsShapesStaticInPlace) {
    PhysicsWorld3D w(weightless());
    const BodyId b = w.createBody(BodyType::Dynamic, at({0, 0, 4}));
    const ShapeId s = addBox(w, b, Vec3(1), {1, 0, 0});
    w.destroyBody(b);
    // The shape's description no longer names a body, so it is now a static shape.
    EXPECT_FALSE(w.shapeDesc(s)->body);
    const auto hit = w.raycast({1, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, s);
    // The shape keeps its world place at (1, 0, 4), with its near face at 4 - 0.5 = 3.5.
    EXPECT_NEAR(hit->distance, 3.5f, 1e-2f);
    w.destroyShape(s);
    EXPECT_FALSE(w.raycast({1, 0, 0}, {0, 0, 1}));
    // After the shape is destroyed its id gives a null description, so callers holding old ids
    // must check for that.
    EXPECT_EQ(w.shapeDesc(s), nullptr);
}

} // namespace
} // namespace cb
