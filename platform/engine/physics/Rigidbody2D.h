#pragma once
// A 2D rigid body on a scene object, moving in the x-y plane (see Rigidbody.h for how it
// meets its colliders and transform). Its angle is the object's rotation about +Z; angular
// velocity and torque are in degrees per second and newton-metres about +Z. Main thread only.
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/PhysicsWorld2D.h"

namespace cb {

class Collider2D;
class PhysicsSystem;

class Rigidbody2D : public Component {
public:
    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    void setIsKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const; // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // Ignored unless the body is dynamic and in the scene.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    friend class Collider2D;

    PhysicsWorld2D* server() const;
    void applySettings(PhysicsWorld2D& world);
    void syncIn(PhysicsWorld2D& world);  // after its transform was moved
    void syncOut(PhysicsWorld2D& world); // after a step that moved it

    Body2DId body_;
    std::vector<Collider2D*> colliders_;
    uint64_t syncedVersion_ = 0;
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = kDefaultAngularDrag;
    float gravityScale_ = 1;
    Vec2 velocity_{0};
    float angularVelocity_ = 0; // degrees per second
};

} // namespace cb
