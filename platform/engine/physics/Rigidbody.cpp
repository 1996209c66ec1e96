/*
 * Keeps a 3D body's settings in the component and mirrors them into the physics world while body_
 * names a body there. Setters store the value first and then forward it, so settings made outside
 * the scene wait until applySettings pushes them in. Velocities and the centre of mass are read
 * from the world when there is a body, since the stored copies do not follow the simulation.
 * syncIn carries the transform to the world and syncOut carries the pose back, each recording the
 * transform version at which the two agree.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsSystem.h"

namespace cb {

PhysicsWorld3D* Rigidbody::server() const { return body_ ? &PhysicsSystem::of(world()).world3D() : nullptr; }

void Rigidbody::setMass(float mass) {
    // The negated test also catches NaN, for which mass > 0 is false; infinity passes it and needs
    // isfinite.
    if (!(mass > 0) || !std::isfinite(mass)) {
        logLine("physics: body mass must be a positive number; the mass is kept");
        return;
    }
    mass_ = mass;
    if (PhysicsWorld3D* w = server()) w->setMass(body_, mass);
}

void Rigidbody::setDrag(float drag) {
    drag_ = dragAmount(drag);
    if (PhysicsWorld3D* w = server()) w->setDrag(body_, drag);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = dragAmount(drag);
    if (PhysicsWorld3D* w = server()) w->setAngularDrag(body_, drag);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (PhysicsWorld3D* w = server()) w->setUseGravity(body_, on);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (PhysicsWorld3D* w = server()) w->setBodyType(body_, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (PhysicsWorld3D* w = server()) w->setConstraints(body_, constraints);
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
    // Written as a negated >= so that NaN is refused too; zero and infinity are accepted.
    if (!(radiansPerSecond >= 0)) {
        logLine("physics: maximum angular velocity must be zero or more; the value is kept");
        return;
    }
    maxAngularVelocity_ = radiansPerSecond;
    if (PhysicsWorld3D* w = server()) w->setMaxAngularVelocity(body_, radiansPerSecond);
}

Vec3 Rigidbody::centerOfMass() const {
    if (PhysicsWorld3D* w = server()) return w->centerOfMass(body_);
    // An automatic centre is worked out by the world, so without a body an unset value reads as
    // zero.
    return centerOfMass_.value_or(Vec3(0));
}

void Rigidbody::setCenterOfMass(Vec3 local) {
    centerOfMass_ = local;
    if (PhysicsWorld3D* w = server()) w->setCenterOfMass(body_, local);
}

Vec3 Rigidbody::velocity() const {
    if (PhysicsWorld3D* w = server()) return w->velocity(body_);
    return velocity_;
}

void Rigidbody::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    if (PhysicsWorld3D* w = server()) w->setVelocity(body_, velocity);
}

Vec3 Rigidbody::angularVelocity() const {
    if (PhysicsWorld3D* w = server()) return w->angularVelocity(body_);
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (PhysicsWorld3D* w = server()) w->setAngularVelocity(body_, radiansPerSecond);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    // Nothing is stored here: a force given while there is no body is dropped, not applied later.
    if (PhysicsWorld3D* w = server()) w->addForce(body_, force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (PhysicsWorld3D* w = server()) w->addTorque(body_, torque, mode);
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
    if (PhysicsWorld3D* w = server()) w->addRelativeTorque(body_, torque, mode);
}

bool Rigidbody::isSleeping() const {
    PhysicsWorld3D* w = server();
    return w && w->isSleeping(body_);
}

void Rigidbody::wakeUp() {
    if (PhysicsWorld3D* w = server()) w->wakeUp(body_);
}

void Rigidbody::onEnable() { PhysicsSystem::of(world()).addBody(*this); }
void Rigidbody::onDisable() { PhysicsSystem::of(world()).removeBody(*this); }

// body_ must be set beforehand, because the world ignores setters whose id names nothing.
void Rigidbody::applySettings(PhysicsWorld3D& w) {
    w.setMass(body_, mass_);
    w.setDrag(body_, drag_);
    w.setAngularDrag(body_, angularDrag_);
    w.setUseGravity(body_, useGravity_);
    w.setConstraints(body_, constraints_);
    w.setMaxAngularVelocity(body_, maxAngularVelocity_);
    // Left unset, the centre stays automatic in the world; sending a zero default would pin it to
    // the body's origin.
    if (centerOfMass_) w.setCenterOfMass(body_, *centerOfMass_);
    w.setVelocity(body_, velocity_);
    w.setAngularVelocity(body_, angularVelocity_);
}

void Rigidbody::syncIn(PhysicsWorld3D& w) {
    const Transform& t = transform();
    w.setBodyPose(body_, {t.position(), t.rotation()});
    syncedVersion_ = t.worldVersion();
}

void Rigidbody::syncOut(PhysicsWorld3D& w) {
    const BodyPose pose = w.bodyPose(body_);
    Transform& t = transform();
    t.setPosition(pose.position);
    t.setRotation(pose.rotation);
    // Read after both writes, so that the recorded version covers the position and the rotation
    // just set.
    syncedVersion_ = t.worldVersion();
    // Colliders on the body's own object moved with it: nothing for them to bring in.
    for (Collider* c : colliders_)
        if (&c->transform() == &t) c->syncedVersion_ = syncedVersion_;
}

} // namespace cb
