/*
 * Static scene queries that find the world's PhysicsSystem and answer in terms of colliders. The
 * raycast brings transforms up to date, casts in the 3D world and maps the shape it found back to
 * its collider.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsSystem.h"

namespace cb {

bool Physics::raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return raycast(world, ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::raycast(World& world, Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    PhysicsSystem& system = PhysicsSystem::of(world);
    system.syncTransforms3D();
    const auto found = system.world3D().raycast(origin, direction, maxDistance, layerMask);
    // The physics world knows only shape ids. A shape with no collider counts as a miss, and hit
    // is then left untouched.
    Collider* collider = found ? system.colliderOf(found->shape) : nullptr;
    if (!collider) return false;
    hit = {collider, found->point, found->normal, found->distance};
    return true;
}

std::vector<Collider*> Physics::overlapBox(World& world, Vec3 center, Vec3 halfExtents, Quat orientation,
                                           uint32_t layerMask) {
    std::vector<Collider*> out;
    // Convenience form that makes a new vector per call; the overload below lets a caller reuse
    // one.
    overlapBox(world, center, halfExtents, orientation, layerMask, out);
    return out;
}

void Physics::overlapBox(World& world, Vec3 center, Vec3 halfExtents, Quat orientation, uint32_t layerMask,
                         std::vector<Collider*>& out) {
    PhysicsSystem::of(world).overlapBox(center, halfExtents, orientation, layerMask, out);
}

} // namespace cb
