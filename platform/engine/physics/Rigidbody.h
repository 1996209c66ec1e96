#pragma once
// A 3D rigid body on a scene object. While it is enabled on an active object the colliders
// on its object and below it (up to another body) move with it; the physics step writes
// its pose back into the object's transform, and moving the transform teleports it.
// Settings made before the body enters the scene are kept and applied then. Angles are in
// radians here: angular velocities in rad/s. Main thread only, at any time.
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/PhysicsWorld3D.h"

namespace cb {

class Collider;
class PhysicsSystem;

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // A kinematic body is moved only through its transform and pushes dynamic bodies.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);
    // In the object's frame; automatic (the centre of the colliders) until set.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const; // world axes
    void setAngularVelocity(Vec3 radiansPerSecond);
    // Forces and torques (world axes; relative torque in the body's own axes) act in the next
    // physics step; see ForceMode. Ignored while the body is kinematic or not in the scene.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    friend class Collider;

    PhysicsWorld3D* server() const; // nullptr while not in the scene
    void applySettings(PhysicsWorld3D& world);
    void syncIn(PhysicsWorld3D& world);  // after its transform was moved
    void syncOut(PhysicsWorld3D& world); // after a step that moved it

    BodyId body_;
    std::vector<Collider*> colliders_;
    uint64_t syncedVersion_ = 0;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = kDefaultAngularDrag;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
    std::optional<Vec3> centerOfMass_;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
};

} // namespace cb
