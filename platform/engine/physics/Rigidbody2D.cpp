/*
 * Keeps a 2D body's settings in the component and mirrors them into the 2D world while body_ names
 * a body there. Setters store and forward, and applySettings replays the stored values into the
 * world. Angular velocity is held in degrees per second here and in radians in the world, so it is
 * converted at each crossing. syncIn reduces the 3D transform to a position and an angle, and
 * syncOut merges the simulated pose back without losing depth or tilt.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsSystem.h"

namespace cb {

PhysicsWorld2D* Rigidbody2D::server() const { return body_ ? &PhysicsSystem::of(world()).world2D() : nullptr; }

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    if (PhysicsWorld2D* w = server()) w->setBodyType(body_, type);
}

void Rigidbody2D::setMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        logLine("physics: 2D body mass must be a positive number; the mass is kept");
        return;
    }
    mass_ = mass;
    if (PhysicsWorld2D* w = server()) w->setMass(body_, mass);
}

void Rigidbody2D::setDrag(float drag) {
    drag_ = dragAmount(drag);
    if (PhysicsWorld2D* w = server()) w->setDrag(body_, drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = dragAmount(drag);
    if (PhysicsWorld2D* w = server()) w->setAngularDrag(body_, drag);
}

void Rigidbody2D::setGravityScale(float scale) {
    // NaN and infinity are dropped without a log line; zero and negative scales pass.
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (PhysicsWorld2D* w = server()) w->setGravityScale(body_, scale);
}

Vec2 Rigidbody2D::velocity() const {
    if (PhysicsWorld2D* w = server()) return w->velocity(body_);
    return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (PhysicsWorld2D* w = server()) w->setVelocity(body_, velocity);
}

float Rigidbody2D::angularVelocity() const {
    // The world answers in rad/s: a value of 3.14159 reads back as about 180.
    if (PhysicsWorld2D* w = server()) return w->angularVelocity(body_) * kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (PhysicsWorld2D* w = server()) w->setAngularVelocity(body_, degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (PhysicsWorld2D* w = server()) w->addForce(body_, force, mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (PhysicsWorld2D* w = server()) w->addTorque(body_, torque, mode);
}

bool Rigidbody2D::isSleeping() const {
    PhysicsWorld2D* w = server();
    return w && w->isSleeping(body_);
}

void Rigidbody2D::wakeUp() {
    if (PhysicsWorld2D* w = server()) w->wakeUp(body_);
}

void Rigidbody2D::onEnable() { PhysicsSystem::of(world()).addBody(*this); }
void Rigidbody2D::onDisable() { PhysicsSystem::of(world()).removeBody(*this); }

void Rigidbody2D::applySettings(PhysicsWorld2D& w) {
    w.setMass(body_, mass_);
    w.setDrag(body_, drag_);
    w.setAngularDrag(body_, angularDrag_);
    w.setGravityScale(body_, gravityScale_);
    w.setVelocity(body_, velocity_);
    // The stored value is in degrees, so it needs the same conversion as in setAngularVelocity.
    w.setAngularVelocity(body_, angularVelocity_ * kDegToRad);
}

void Rigidbody2D::syncIn(PhysicsWorld2D& w) {
    const Transform& t = transform();
    w.setBodyPose(body_, {Vec2(t.position()), planeAngle(t.rotation())});
    syncedVersion_ = t.worldVersion();
}

void Rigidbody2D::syncOut(PhysicsWorld2D& w) {
    const BodyPose2D pose = w.bodyPose(body_);
    Transform& t = transform();
    const Vec3 at = t.position();
    // Only the difference in angle is applied: a body at 1.5 rad and an object at 1.2 give a turn
    // of 0.3 about +Z. Setting pose.angle outright would discard the rest of the object's
    // rotation.
    const Quat turn = glm::angleAxis(pose.angle - planeAngle(t.rotation()), Vec3(0, 0, 1));
    // The simulation has no depth, so the object's own z is put back.
    t.setPosition({pose.position, at.z});
    t.setRotation(turn * t.rotation()); // a tilt out of the plane is kept
    syncedVersion_ = t.worldVersion();
    // Colliders on this same object share its transform and take its version; those on other
    // objects keep theirs.
    for (Collider2D* c : colliders_)
        if (&c->transform() == &t) c->syncedVersion_ = syncedVersion_;
}

} // namespace cb
