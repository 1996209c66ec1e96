#pragma once
// The 3D physics server: owns rigid bodies and collision shapes, steps them and answers
// queries. Scene components talk to it through ids; it never calls back into the scene.
//
// Model:
//  - A body is dynamic (moved by gravity, forces and contacts), kinematic (moved only by
//    setBodyPose, pushes dynamic bodies) or static. A body's pose is the pose of its scene
//    object; its centre of mass is an offset from that pose.
//  - A shape belongs to a body (its pose is relative to the body) or to no body (a static
//    shape whose pose is in the world). A disabled shape, a shape of a disabled body and a
//    shape whose geometry is unusable are out of every query and event.
//  - Triggers report entries but do not push.
//  - Contacts and trigger entries are collected while the world steps and handed out when
//    the step is over; a pair reports when at least one side is a dynamic or kinematic body.
//
// Every function is for the main thread, between steps. Ids that no longer name anything
// are ignored by setters and read back defaults from getters.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/engine/physics/PhysicsId.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

// Geometry in the shape's own frame, already scaled.
struct BoxGeometry {
    Vec3 size{1};
    Vec3 center{0};
};
struct SphereGeometry {
    float radius = 0.5f;
    Vec3 center{0};
};
struct CapsuleGeometry {
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included
    int axis = 1;        // 0 = x, 1 = y, 2 = z
    Vec3 center{0};
};
// Triangles of every submesh. The mesh is copied when the geometry is set; set it again to
// take a changed mesh.
struct MeshGeometry {
    std::shared_ptr<const Mesh> mesh;
    Vec3 scale{1};
};
using ShapeGeometry = std::variant<BoxGeometry, SphereGeometry, CapsuleGeometry, MeshGeometry>;

struct ShapeDesc {
    ShapeGeometry geometry;
    BodyId body;   // none: a static shape
    BodyPose pose; // relative to the body, or in the world without one
    bool trigger = false;
    bool enabled = true;
    int layer = 0; // 0..31
    PhysicsSurface surface; // a body takes the surface of its first solid shape
    uint64_t userData = 0;
};

struct ShapeRaycastHit {
    ShapeId shape;
    BodyId body; // none for a static shape
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

// One entry of a pair into contact, at the deepest contact point: `point` halfway between
// the two surfaces, `normal` pointing from b towards a. A trigger entry carries them too.
struct ContactEvent {
    ShapeId a;
    ShapeId b;
    bool trigger = false;
    Vec3 point{0};
    Vec3 normal{0};
};

class PhysicsWorld3D {
public:
    struct Settings {
        Vec3 gravity{0, -9.81f, 0};
        bool allowSleep = true; // resting dynamic bodies stop being simulated until disturbed
    };

    PhysicsWorld3D();
    explicit PhysicsWorld3D(Settings settings);
    ~PhysicsWorld3D();
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    // Advances the world by dt seconds and returns the entries of this step, valid until
    // the next step. Forces, impulses and velocity changes added since the last step act now.
    std::span<const ContactEvent> step(float dt);
    // The dynamic bodies that were awake in the last step: those whose pose may have changed.
    std::span<const BodyId> movedBodies() const;
    // Whether resting dynamic bodies may fall asleep; switching it off wakes them all.
    void setAllowSleep(bool allow);

    // Bodies. A new dynamic body has mass 1, no drag, angular drag 0.05, gravity on, no
    // constraints, a maximum angular velocity of 7 rad/s and an automatic centre of mass.
    BodyId createBody(BodyType type, BodyPose pose, uint64_t userData = 0);
    // Its shapes stay where they are, as static shapes.
    void destroyBody(BodyId body);
    bool valid(BodyId body) const;
    uint64_t bodyUserData(BodyId body) const;
    // A disabled body and its shapes leave the world until enabled again.
    void setBodyEnabled(BodyId body, bool enabled);
    bool bodyEnabled(BodyId body) const;

    BodyType bodyType(BodyId body) const;
    void setBodyType(BodyId body, BodyType type);
    BodyPose bodyPose(BodyId body) const;
    // Teleports the body; a kinematic body pushes what lies on its way in the next step.
    void setBodyPose(BodyId body, BodyPose pose);

    float mass(BodyId body) const;
    void setMass(BodyId body, float mass);
    float drag(BodyId body) const;
    void setDrag(BodyId body, float drag);
    float angularDrag(BodyId body) const;
    void setAngularDrag(BodyId body, float drag);
    bool useGravity(BodyId body) const;
    void setUseGravity(BodyId body, bool on);
    RigidbodyConstraints constraints(BodyId body) const;
    void setConstraints(BodyId body, RigidbodyConstraints constraints);
    float maxAngularVelocity(BodyId body) const;
    void setMaxAngularVelocity(BodyId body, float radiansPerSecond);
    // Relative to the body's pose. Automatic (the volume-weighted centre of its solid
    // shapes) until set; resetCenterOfMass makes it automatic again.
    Vec3 centerOfMass(BodyId body) const;
    void setCenterOfMass(BodyId body, Vec3 local);
    void resetCenterOfMass(BodyId body);

    Vec3 velocity(BodyId body) const;
    void setVelocity(BodyId body, Vec3 velocity);
    Vec3 angularVelocity(BodyId body) const; // world axes, rad/s
    void setAngularVelocity(BodyId body, Vec3 radiansPerSecond);
    // Only dynamic bodies respond. Torque in world axes; relative torque in the body's axes.
    void addForce(BodyId body, Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(BodyId body, Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(BodyId body, Vec3 torque, ForceMode mode = ForceMode::Force);
    bool isSleeping(BodyId body) const;
    void wakeUp(BodyId body);

    // Shapes.
    ShapeId createShape(const ShapeDesc& desc);
    void destroyShape(ShapeId shape);
    bool valid(ShapeId shape) const;
    // The shape's current description, or nullptr.
    const ShapeDesc* shapeDesc(ShapeId shape) const;
    void setShapeGeometry(ShapeId shape, ShapeGeometry geometry);
    // Moves the shape to another body (or to none: static) at `pose` relative to it.
    void setShapePlacement(ShapeId shape, BodyId body, BodyPose pose);
    void setShapePose(ShapeId shape, BodyPose pose);
    void setShapeTrigger(ShapeId shape, bool trigger);
    void setShapeEnabled(ShapeId shape, bool enabled);
    void setShapeLayer(ShapeId shape, int layer);
    // Taken through usableSurface.
    void setShapeSurface(ShapeId shape, PhysicsSurface surface);
    BodyPose shapeWorldPose(ShapeId shape) const;

    // Queries see the world as it is now, moves made since the last step included.
    // The nearest shape along the ray within maxDistance whose layer is in the mask.
    std::optional<ShapeRaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimitedDistance,
                                           uint32_t layerMask = PhysicsLayers::DefaultRaycast) const;
    // The ray against this one shape only (layers do not matter; a disabled shape is missed).
    std::optional<ShapeRaycastHit> raycastShape(ShapeId shape, Vec3 origin, Vec3 direction,
                                                float maxDistance = kUnlimitedDistance) const;
    // Every shape overlapping the oriented box, each once.
    std::vector<ShapeId> overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                    uint32_t layerMask = PhysicsLayers::All) const;
    // The same into `out` (cleared first), a buffer the caller keeps: no allocation once it is large enough.
    void overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, uint32_t layerMask, std::vector<ShapeId>& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cb
