/*
 * Exercises the 2D physics world directly through body and shape ids, without game objects. Shapes
 * are made from a description and either belong to a body or, with an empty body id, stand static
 * in the world. Queries are expected to see changes to poses, layers and enabled flags without a
 * step, whereas forces and contacts need one. Stepping returns the contact events of that step,
 * which the tests add up over many steps to show that a lasting contact is reported once.
 */
#include "platform/engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include "platform/engine/base/Log.h"

namespace cb {
namespace {

// Seconds per step, so 50 steps make one second of simulated time.
constexpr float kStep = 0.02f;

// The angle is in radians.
BodyPose2D at(Vec2 p, float angle = 0) { return {p, angle}; }

// An empty body id gives a static shape placed in world space; with a body, the position is
// relative to that body. The geometry's own offset stays zero, so only the pose places the shape.
Shape2DId addBox(PhysicsWorld2D& w, Body2DId body, Vec2 size, Vec2 position = Vec2(0), bool trigger = false) {
    ShapeDesc2D d;
    d.geometry = BoxGeometry2D{size, Vec2(0)};
    d.body = body;
    d.pose = at(position);
    d.trigger = trigger;
    return w.createShape(d);
}

Shape2DId addCircle(PhysicsWorld2D& w, Body2DId body, float radius, Vec2 position = Vec2(0)) {
    ShapeDesc2D d;
    d.geometry = CircleGeometry2D{radius, Vec2(0)};
    d.body = body;
    d.pose = at(position);
    return w.createShape(d);
}

// Without gravity, bodies move only by what a test applies to them.
PhysicsWorld2D::Settings weightless() {
    PhysicsWorld2D::Settings s;
    s.gravity = Vec2(0);
    return s;
}

// Tallies events across steps, since one step hands back just its own new contacts.
struct Counter {
    int collisions = 0;
    int triggers = 0;
    void add(std::span<const ContactEvent2D> events) {
        // The conditional yields one of the two fields itself, so the increment acts on the chosen
        // counter.
        for (const ContactEvent2D& e : events) (e.trigger ? triggers : collisions)++;
    }
};

TEST(PhysicsWorld2DBodies, BallRestsOnTheFloorAndEntersItOnce) {
    PhysicsWorld2D w;
    const Shape2DId floor = addBox(w, {}, {20, 1}, {0, -0.5f});
    const Body2DId ball = w.createBody(BodyType::Dynamic, at({0, 3}));
    addCircle(w, ball, 0.5f);
    int entries = 0;
    // 150 steps are 3 s, enough for the ball to fall 2.5 units onto the floor's top at y = 0 and
    // lie there for a while.
    for (int i = 0; i < 150; ++i)
        for (const ContactEvent2D& e : w.step(kStep)) {
            ++entries;
            // The order of the two shapes in an event is left open, so both places are checked.
            EXPECT_TRUE(e.a == floor || e.b == floor);
            EXPECT_NEAR(e.point.y, 0.0f, 0.1f);
        }
    EXPECT_EQ(entries, 1);
    EXPECT_NEAR(w.bodyPose(ball).position.y, 0.5f, 0.02f); // polygons keep a thin skin
}

TEST(PhysicsWorld2DBodies, KinematicBodyIgnoresForcesButMovesWithItsVelocity) {
    PhysicsWorld2D w;
    const Body2DId b = w.createBody(BodyType::Kinematic, at({1, 1}));
    addBox(w, b, Vec2(1));
    w.addForce(b, {100, 0});
    w.addForce(b, {0, 100}, ForceMode2D::Impulse);
    w.addTorque(b, 10);
    for (int i = 0; i < 10; ++i) w.step(kStep);
    // The comparison is exact: a kinematic body with no velocity must not drift at all, whatever
    // was applied to it.
    EXPECT_EQ(w.bodyPose(b).position, Vec2(1, 1));
    w.setVelocity(b, {1, 0});
    for (int i = 0; i < 50; ++i) w.step(kStep);
    // 50 steps of 0.02 s at 1 unit per second carry it from x = 1 to x = 2.
    EXPECT_NEAR(w.bodyPose(b).position.x, 2.0f, 1e-3f);
}

TEST(PhysicsWorld2DBodies, MassGravityScaleAndForceModes) {
    PhysicsWorld2D w(weightless());
    const Body2DId b = w.createBody(BodyType::Dynamic, at({0, 0}));
    addBox(w, b, {2, 3}); // density would give 6; the mass wins
    w.setMass(b, 2);
    EXPECT_FLOAT_EQ(w.mass(b), 2.0f);
    w.addForce(b, {4, 0}, ForceMode2D::Impulse);
    w.step(kStep);
    // An impulse of 4 on a mass of 2 gives a speed of 2; with the density's mass of 6 it would be
    // about 0.67.
    EXPECT_NEAR(w.velocity(b).x, 2.0f, 1e-4f);

    PhysicsWorld2D g;
    const Body2DId light = g.createBody(BodyType::Dynamic, at({0, 0}));
    addBox(g, light, Vec2(1));
    // This world keeps its default gravity, so staying at y = 0 depends on the body's own scale.
    g.setGravityScale(light, 0);
    for (int i = 0; i < 10; ++i) g.step(kStep);
    EXPECT_FLOAT_EQ(g.bodyPose(light).position.y, 0.0f);
}

TEST(PhysicsWorld2DQueries, PointQueryFindsTheShapeContainingThePoint) {
    PhysicsWorld2D w;
    const Shape2DId left = addBox(w, {}, Vec2(1), {-2, 0});
    const Shape2DId right = addCircle(w, {}, 0.5f, {2, 0});
    EXPECT_EQ(w.overlapPoint({-2.4f, 0.4f}), left);
    EXPECT_EQ(w.overlapPoint({2.3f, 0}), right);
    // The offset (0.4, 0.4) is about 0.57 long, more than the radius of 0.5.
    EXPECT_FALSE(w.overlapPoint({2.4f, 0.4f})); // inside the circle's box, outside the circle
    EXPECT_FALSE(w.overlapPoint({0, 0}));
    w.setShapeLayer(left, PhysicsLayers::IgnoreRaycast);
    EXPECT_FALSE(w.overlapPoint({-2, 0}));
    // The shape is still there; it is the default mask that passes over its layer.
    EXPECT_EQ(w.overlapPoint({-2, 0}, PhysicsLayers::All), left);
}

TEST(PhysicsWorld2DQueries, DisabledShapesAndBodiesAreInvisibleAtOnce) {
    PhysicsWorld2D w;
    const Shape2DId s = addBox(w, {}, Vec2(1));
    const Body2DId b = w.createBody(BodyType::Dynamic, at({3, 0}));
    addBox(w, b, Vec2(1));
    w.setShapeEnabled(s, false);
    EXPECT_FALSE(w.overlapPoint({0, 0}));
    w.setBodyEnabled(b, false);
    EXPECT_FALSE(w.overlapPoint({3, 0}));
    // The ray runs along y = 0 through both boxes, so one that was still visible would be hit.
    EXPECT_FALSE(w.raycast({-5, 0}, {1, 0}));
    w.setShapeEnabled(s, true);
    w.setBodyEnabled(b, true);
    EXPECT_EQ(w.overlapPoint({0, 0}), s);
    EXPECT_TRUE(w.overlapPoint({3, 0}));
}

TEST(PhysicsWorld2DQueries, MovedShapesAreFoundWhereTheyNowAre) {
    PhysicsWorld2D w;
    const Shape2DId s = addBox(w, {}, Vec2(1));
    const Body2DId b = w.createBody(BodyType::Kinematic, at({5, 5}));
    addBox(w, b, Vec2(1));
    // A static shape is moved through its own pose, and a body's shapes through the body's pose;
    // both must update the lookup without a step.
    w.setShapePose(s, at({10, 0}));
    w.setBodyPose(b, at({-10, 0}));
    EXPECT_EQ(w.overlapPoint({10, 0}), s);
    // The old place must be empty too, or a stale entry would still answer there.
    EXPECT_FALSE(w.overlapPoint({0, 0}));
    EXPECT_TRUE(w.overlapPoint({-10, 0}));
}

TEST(PhysicsWorld2DQueries, RayHitsTheNearestWithinReachOrTheShapeItStartsIn) {
    PhysicsWorld2D w;
    const Shape2DId near = addBox(w, {}, {1, 1}, {5, 0});
    addBox(w, {}, {1, 1}, {8, 0});
    auto hit = w.raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, near);
    EXPECT_NEAR(hit->distance, 4.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    // The face is at 5 - 0.5 = 4.5, just out of reach.
    EXPECT_FALSE(w.raycast({0, 0}, {1, 0}, 4.4f));
    EXPECT_FALSE(w.raycast({0, 0}, {-1, 0}));

    hit = w.raycast({5.2f, 0.1f}, Vec2(0)); // no direction: a point pick
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, near);
    EXPECT_EQ(hit->distance, 0.0f);
    // A point pick does not search onwards, so the box at x = 5 is not found from x = 3.
    EXPECT_FALSE(w.raycast({3, 0}, Vec2(0)));
}

TEST(PhysicsWorld2DShapes, ConcavePolygonIsSplitAndKeepsItsNotch) {
    PhysicsWorld2D w;
    ShapeDesc2D d;
    // An L: the square (1..2, 1..2) is cut out of a 2x2 square.
    d.geometry = PolygonGeometry2D{{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, Vec2(0)};
    const Shape2DId s = w.createShape(d);
    // One point lies in each arm of the L, and the third in the cut-out corner, which a filled 2x2
    // square would contain.
    EXPECT_EQ(w.overlapPoint({0.5f, 1.5f}), s);
    EXPECT_EQ(w.overlapPoint({1.5f, 0.5f}), s);
    EXPECT_FALSE(w.overlapPoint({1.5f, 1.5f}));

    // Ten corners (more than one Box2D polygon holds), clockwise.
    std::vector<Vec2> ring;
    for (int i = 0; i < 10; ++i) {
        // Each corner is a tenth of a turn, 36 degrees, after the last; the minus sign makes the
        // order clockwise.
        const float a = -float(i) * 0.2f * 3.14159265f;
        ring.push_back({3 * std::cos(a), 3 * std::sin(a)});
    }
    w.setShapeGeometry(s, PolygonGeometry2D{ring, {10, 0}});
    // The offset puts the ring's centre at (10, 0) with a corner at (13, 0), so this point is just
    // inside that corner.
    EXPECT_EQ(w.overlapPoint({12.5f, 0}), s);
    // This point was inside the L, so the old geometry must be gone.
    EXPECT_FALSE(w.overlapPoint({0.5f, 0.5f}));
}

TEST(PhysicsWorld2DShapes, DegeneratePolygonIsLeftOutWithALogLine) {
    // Cleared first, so that the line looked for below must come from this test.
    debugLog().clear();
    PhysicsWorld2D w;
    ShapeDesc2D d;
    // The three points lie on one line, so the polygon has zero area.
    d.geometry = PolygonGeometry2D{{{0, 0}, {1, 1}, {2, 2}}, Vec2(0)};
    w.createShape(d);
    EXPECT_FALSE(w.overlapPoint({1, 1}));
    EXPECT_FALSE(w.overlapPoint({0, 0}));
    EXPECT_TRUE(debugLog().contains("physics: 2D polygon collider has no area or crosses itself; it is left out"));
}

TEST(PhysicsWorld2DContacts, TriggerIsEnteredOncePerEntryEvenByAKinematicBody) {
    PhysicsWorld2D w(weightless());
    addBox(w, {}, Vec2(2), Vec2(0), true); // static trigger: Box2D alone would never report it
    const Body2DId b = w.createBody(BodyType::Kinematic, at({-5, 0}));
    addBox(w, b, Vec2(0.5f));
    Counter c;
    // Jumps to x on the first step and then repeats the same pose for 19 more, so a contact
    // reported again while it lasts would raise the count.
    auto moveTo = [&](float x) {
        for (int i = 0; i < 20; ++i) {
            w.setBodyPose(b, at({x, 0}));
            c.add(w.step(kStep));
        }
    };
    moveTo(0);
    EXPECT_EQ(c.triggers, 1);
    moveTo(5);
    moveTo(0);
    // Leaving adds nothing to the count, while coming back counts as a new entry.
    EXPECT_EQ(c.triggers, 2);
    EXPECT_EQ(c.collisions, 0);
}

TEST(PhysicsWorld2DContacts, DynamicBodyEntersATriggerOnceAndStaticPairsNever) {
    PhysicsWorld2D w;
    addBox(w, {}, {20, 1}, {0, -0.5f});  // floor
    addBox(w, {}, {4, 4}, {0, 1}, true); // static trigger over the floor: never reported with it
    const Body2DId b = w.createBody(BodyType::Dynamic, at({0, 6}));
    ShapeDesc2D d;
    // The offset of -0.5 centres the 1x1 outline on the body.
    d.geometry = PolygonGeometry2D{{{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}}, Vec2(-0.5f)};
    d.body = b; // an L split in two pieces still enters each shape once
    w.createShape(d);
    Counter c;
    for (int i = 0; i < 150; ++i) c.add(w.step(kStep));
    EXPECT_EQ(c.triggers, 1);
    // The body meets one trigger and one solid floor, so a count of two would mean that pieces are
    // reported separately or that the static pair is counted.
    EXPECT_EQ(c.collisions, 1);
}

TEST(PhysicsWorld2DContacts, KinematicBodyHittingAStaticOneReportsACollisionWithAPoint) {
    PhysicsWorld2D w(weightless());
    const Shape2DId wall = addBox(w, {}, {1, 4}, {2, 0});
    const Body2DId b = w.createBody(BodyType::Kinematic, at({0, 0}));
    addCircle(w, b, 0.5f);
    std::vector<ContactEvent2D> seen;
    for (int i = 1; i <= 20; ++i) {
        // The circle goes 0.1 further each step and touches the wall's face at x = 1.5 when its
        // centre is at 1.0. It is then pushed on to 2.0, still inside the wall, which must not
        // give a second event.
        w.setBodyPose(b, at({0.1f * float(i), 0}));
        for (const ContactEvent2D& e : w.step(kStep)) seen.push_back(e);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].trigger);
    EXPECT_TRUE(seen[0].a == wall || seen[0].b == wall);
    EXPECT_NEAR(seen[0].point.x, 1.5f, 0.15f);
}

TEST(PhysicsWorld2DBodies, DestroyingABodyLeavesItsShapesStaticInPlace) {
    PhysicsWorld2D w(weightless());
    const Body2DId b = w.createBody(BodyType::Dynamic, at({4, 0}, 1.5707963f));
    // The quarter turn takes the local offset (1, 0) to (0, 1), which is added to the body's (4,
    // 0).
    const Shape2DId s = addBox(w, b, Vec2(1), {1, 0}); // turned a quarter: at (4, 1)
    w.destroyBody(b);
    EXPECT_FALSE(w.valid(b));
    // The shape keeps its id and world place after its body is gone, and it has to be destroyed
    // separately.
    EXPECT_EQ(w.overlapPoint({4, 1}), s);
    w.destroyShape(s);
    EXPECT_FALSE(w.overlapPoint({4, 1}));
    EXPECT_FALSE(w.valid(s));
}

} // namespace
} // namespace cb
