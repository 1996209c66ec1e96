/*
 * Keeps a 3D collider's shape in the physics world in step with its component. Setters for trigger
 * and surface reach the shape at once, while geometry changes only raise a flag. sync() later
 * compares layer, parent, scale and pose with the values it last sent and forwards the
 * differences.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/PhysicsSystem.h"
#include "platform/engine/physics/Rigidbody.h"

namespace cb {
namespace {

// Placements are worked out from transforms again after every move of the body; rounding
// must not count as a move of the collider on it.
bool samePose(const BodyPose& a, const BodyPose& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    return glm::length(a.position - b.position) < 1e-5f && std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-7f;
}

} // namespace

void Collider::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    // Without a shape only the field changes; no physics world is touched.
    if (shape_) PhysicsSystem::of(world()).world3D().setShapeTrigger(shape_, trigger);
}

void Collider::setSurface(PhysicsSurface surface) {
    surface_ = surface;
    if (shape_) PhysicsSystem::of(world()).world3D().setShapeSurface(shape_, surface);
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!shape_) return false;
    PhysicsSystem& system = PhysicsSystem::of(world());
    // Transforms may have changed since the last step, so they are brought up to date before the
    // ray is cast.
    system.syncTransforms3D();
    const auto found = system.world3D().raycastShape(shape_, ray.origin, ray.direction, maxDistance);
    if (!found) return false;
    hit = {this, found->point, found->normal, found->distance};
    return true;
}

void Collider::onEnable() { PhysicsSystem::of(world()).addCollider(*this); }
void Collider::onDisable() { PhysicsSystem::of(world()).removeCollider(*this); }

void Collider::geometryChanged() {
    geometryDirty_ = true;
    world().noteSceneChanged();
}

BodyPose Collider::placement() const {
    const Transform& t = transform();
    if (!body_) return {t.position(), t.rotation()};
    const Transform& b = body_->transform();
    // A collider on the body's own object has the identity pose; returning it directly avoids
    // rounding.
    if (&b == &t) return {};
    // Undoes the body's rotation to express the collider in the body's frame. Scale plays no part,
    // since geometry() has already applied it.
    const Quat toBody = glm::inverse(b.rotation());
    return {toBody * (t.position() - b.position()), toBody * t.rotation()};
}

void Collider::sync(PhysicsWorld3D& world) {
    const Transform& t = transform();
    // Compared ahead of the early return below, so a layer change gets through even when the
    // transform has not moved.
    if (gameObject().layer() != syncedLayer_) {
        syncedLayer_ = gameObject().layer();
        world.setShapeLayer(shape_, syncedLayer_);
    }
    // A new parent always moves the world version on, so it is looked for only then.
    if (t.worldVersion() != syncedVersion_ && t.parent() != syncedParent_)
        PhysicsSystem::of(this->world()).reattach(*this);
    if (t.worldVersion() == syncedVersion_ && !geometryDirty_ && !(watchesSource_ && geometryOutdated())) return;
    const Vec3 scale = t.lossyScale();
    if (scale != syncedScale_ || geometryDirty_ || (watchesSource_ && geometryOutdated())) {
        // geometry() must run here even for an unchanged scale: a mesh collider records in it
        // which mesh version was used, which ends the outdated state.
        world.setShapeGeometry(shape_, geometry(scale));
        syncedScale_ = scale;
        geometryDirty_ = false;
    }
    const BodyPose pose = placement();
    // When a body moves, its colliders' world versions change but their poses relative to it do
    // not, so usually nothing is sent.
    if (!samePose(pose, syncedPlacement_)) {
        world.setShapePose(shape_, pose);
        syncedPlacement_ = pose;
    }
    syncedVersion_ = t.worldVersion();
}

} // namespace cb
