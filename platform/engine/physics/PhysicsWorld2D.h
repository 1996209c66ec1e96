#pragma once
// The 2D physics server: bodies and shapes in the x-y plane, stepped and queried through
// ids, in the same model as the 3D server (see PhysicsWorld3D.h): dynamic, kinematic and
// static bodies; shapes on a body or static on their own; triggers; disabled shapes and
// bodies out of every query and event; entries collected during the step and handed out
// after it, for pairs where at least one side is a dynamic or kinematic body (kinematic
// against static or kinematic included).
//
// Angles are radians, counter-clockwise seen along +Z. Every function is for the main
// thread, between steps; stale ids are ignored by setters and read defaults from getters.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/engine/physics/PhysicsId.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace cb {

// Geometry in the shape's own frame, already scaled.
struct BoxGeometry2D {
    Vec2 size{1};
    Vec2 center{0};
};
struct CircleGeometry2D {
    float radius = 0.5f;
    Vec2 center{0};
};
// A simple polygon (convex or not, either winding); one that is not convex or has more
// than eight corners is split into triangles.
struct PolygonGeometry2D {
    std::vector<Vec2> points;
    Vec2 offset{0};
};
using ShapeGeometry2D = std::variant<BoxGeometry2D, CircleGeometry2D, PolygonGeometry2D>;

struct ShapeDesc2D {
    ShapeGeometry2D geometry;
    Body2DId body;   // none: a static shape
    BodyPose2D pose; // relative to the body, or in the world without one
    bool trigger = false;
    bool enabled = true;
    int layer = 0; // 0..31
    PhysicsSurface surface = kDefaultSurface2D;
    uint64_t userData = 0;
};

struct ShapeRaycastHit2D {
    Shape2DId shape;
    Body2DId body;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0; // 0 when the ray starts inside the shape
};

// One entry of a pair into contact; a collision carries its first contact point and the
// normal pointing from a towards b, a trigger entry carries neither.
struct ContactEvent2D {
    Shape2DId a;
    Shape2DId b;
    bool trigger = false;
    Vec2 point{0};
    Vec2 normal{0};
};

class PhysicsWorld2D {
public:
    struct Settings {
        Vec2 gravity{0, -9.81f};
        bool allowSleep = true;
        int velocityIterations = 8;
        int positionIterations = 3;
    };

    PhysicsWorld2D();
    explicit PhysicsWorld2D(Settings settings);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Advances the world by dt seconds and returns the entries of this step, valid until the next.
    std::span<const ContactEvent2D> step(float dt);
    // The dynamic and kinematic bodies that were awake in the last step.
    std::span<const Body2DId> movedBodies() const;
    // Whether resting dynamic bodies may fall asleep; switching it off wakes them all.
    void setAllowSleep(bool allow);

    // Bodies. A new dynamic body has mass 1, no drag, angular drag 0.05, gravity scale 1.
    Body2DId createBody(BodyType type, BodyPose2D pose, uint64_t userData = 0);
    // Its shapes stay where they are, as static shapes.
    void destroyBody(Body2DId body);
    bool valid(Body2DId body) const;
    uint64_t bodyUserData(Body2DId body) const;
    void setBodyEnabled(Body2DId body, bool enabled);
    bool bodyEnabled(Body2DId body) const;

    BodyType bodyType(Body2DId body) const;
    void setBodyType(Body2DId body, BodyType type);
    BodyPose2D bodyPose(Body2DId body) const;
    void setBodyPose(Body2DId body, BodyPose2D pose);

    float mass(Body2DId body) const;
    void setMass(Body2DId body, float mass);
    float drag(Body2DId body) const;
    void setDrag(Body2DId body, float drag);
    float angularDrag(Body2DId body) const;
    void setAngularDrag(Body2DId body, float drag);
    float gravityScale(Body2DId body) const;
    void setGravityScale(Body2DId body, float scale);

    // A kinematic body moves with its velocity; a static one has none.
    Vec2 velocity(Body2DId body) const;
    void setVelocity(Body2DId body, Vec2 velocity);
    float angularVelocity(Body2DId body) const; // rad/s
    void setAngularVelocity(Body2DId body, float radiansPerSecond);
    // Only dynamic bodies respond.
    void addForce(Body2DId body, Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(Body2DId body, float torque, ForceMode2D mode = ForceMode2D::Force);
    bool isSleeping(Body2DId body) const;
    void wakeUp(Body2DId body);

    // Shapes.
    Shape2DId createShape(const ShapeDesc2D& desc);
    void destroyShape(Shape2DId shape);
    bool valid(Shape2DId shape) const;
    const ShapeDesc2D* shapeDesc(Shape2DId shape) const;
    void setShapeGeometry(Shape2DId shape, ShapeGeometry2D geometry);
    void setShapePlacement(Shape2DId shape, Body2DId body, BodyPose2D pose);
    void setShapePose(Shape2DId shape, BodyPose2D pose);
    // Taken through usableSurface.
    void setShapeSurface(Shape2DId shape, PhysicsSurface surface);
    void setShapeTrigger(Shape2DId shape, bool trigger);
    void setShapeEnabled(Shape2DId shape, bool enabled);
    void setShapeLayer(Shape2DId shape, int layer);

    // Queries see the world as it is now, moves made since the last step included.
    // A shape containing the point whose layer is in the mask (the first the broadphase
    // offers when several do).
    std::optional<Shape2DId> overlapPoint(Vec2 point, uint32_t layerMask = PhysicsLayers::DefaultRaycast) const;
    // The nearest shape along the ray within maxDistance. A shape containing the origin is
    // hit at distance 0; with a zero direction only that test is made.
    // Whether this one shape (enabled, on an enabled body) contains the point; layers do not matter.
    bool shapeContainsPoint(Shape2DId shape, Vec2 point) const;
    std::optional<ShapeRaycastHit2D> raycast(Vec2 origin, Vec2 direction, float maxDistance = kUnlimitedDistance,
                                             uint32_t layerMask = PhysicsLayers::DefaultRaycast) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cb
