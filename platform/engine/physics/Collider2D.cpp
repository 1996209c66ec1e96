/*
 * The 2D counterpart of Collider.cpp: setters pass trigger and surface on at once or flag the
 * geometry, and sync() sends what differs from the last sent state. World poses are reduced to a
 * position in x-y and one angle, by planeAngle(). Queries sync the transforms first.
 */
#include "platform/engine/physics/Collider2D.h"

#include "platform/engine/core/World.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/PhysicsSystem.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace cb {
namespace {

// Counter-clockwise for a positive angle in radians.
Vec2 rotated(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// See samePose in Collider.cpp: rounding after a move of the body is no move of the collider.
bool samePose(const BodyPose2D& a, const BodyPose2D& b) {
    return glm::length(a.position - b.position) < 1e-5f && std::abs(a.angle - b.angle) < 1e-6f;
}

} // namespace

float planeAngle(Quat rotation) {
    // Follows where the x axis ends up and drops its z part. A quarter turn about Z sends it to
    // (0, 1, 0), giving pi/2; a 60 degree tilt about Y leaves the angle at 0.
    const Vec3 x = rotation * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

void Collider2D::setSurface(PhysicsSurface surface) {
    surface_ = surface;
    if (shape_) PhysicsSystem::of(world()).world2D().setShapeSurface(shape_, surface);
}

void Collider2D::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (shape_) PhysicsSystem::of(world()).world2D().setShapeTrigger(shape_, trigger);
}

void Collider2D::setOffset(Vec2 offset) {
    // The offset is part of what geometry() returns, not of the pose, so changing it calls for new
    // geometry.
    offset_ = offset;
    geometryChanged();
}

bool Collider2D::overlapPoint(Vec2 point) const {
    if (!shape_) return false;
    PhysicsSystem& system = PhysicsSystem::of(world());
    system.syncTransforms2D();
    return system.world2D().shapeContainsPoint(shape_, point);
}

void Collider2D::onEnable() { PhysicsSystem::of(world()).addCollider(*this); }
void Collider2D::onDisable() { PhysicsSystem::of(world()).removeCollider(*this); }

void Collider2D::geometryChanged() {
    geometryDirty_ = true;
    world().noteSceneChanged();
}

BodyPose2D Collider2D::placement() const {
    const Transform& t = transform();
    const BodyPose2D own{Vec2(t.position()), planeAngle(t.rotation())};
    if (!body_) return own;
    const Transform& b = body_->transform();
    if (&b == &t) return {};
    const float bodyAngle = planeAngle(b.rotation());
    // Turns the distance back by the body's angle. With the body at (1, 0) turned by 90 degrees
    // and the collider at (1, 2), the difference (0, 2) becomes (2, 0) in the body's frame.
    return {rotated(own.position - Vec2(b.position()), -bodyAngle), own.angle - bodyAngle};
}

void Collider2D::sync(PhysicsWorld2D& world) {
    const Transform& t = transform();
    if (gameObject().layer() != syncedLayer_) {
        syncedLayer_ = gameObject().layer();
        world.setShapeLayer(shape_, syncedLayer_);
    }
    // A new parent always moves the world version on, so it is looked for only then.
    if (t.worldVersion() != syncedVersion_ && t.parent() != syncedParent_)
        PhysicsSystem::of(this->world()).reattach(*this);
    // The usual case of nothing changed ends here, before the scale and pose are worked out.
    if (t.worldVersion() == syncedVersion_ && !geometryDirty_) return;
    // Only x and y of the scale count; a change in z alone does not rebuild the shape.
    const Vec2 scale(t.lossyScale());
    if (scale != syncedScale_ || geometryDirty_) {
        world.setShapeGeometry(shape_, geometry(scale));
        syncedScale_ = scale;
        geometryDirty_ = false;
    }
    const BodyPose2D pose = placement();
    if (!samePose(pose, syncedPlacement_)) {
        world.setShapePose(shape_, pose);
        syncedPlacement_ = pose;
    }
    // Stored last, because the parent check and the early return above both need the version of
    // the previous sync.
    syncedVersion_ = t.worldVersion();
}

} // namespace cb
