/*
 * Answers point and ray queries in three steps: bring moved 2D objects into the physics world, ask
 * that world, then turn the shape it names into its collider. Without the sync first, the answer
 * would reflect old positions. A miss gives nullptr or a default hit.
 */
#include "platform/engine/physics/Physics2D.h"

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsSystem.h"

namespace cb {

Collider2D* Physics2D::overlapPoint(World& world, Vec2 point, uint32_t layerMask) {
    PhysicsSystem& system = PhysicsSystem::of(world);
    system.syncTransforms2D();
    const auto found = system.world2D().overlapPoint(point, layerMask);
    return found ? system.colliderOf(*found) : nullptr;
}

RaycastHit2D Physics2D::raycast(World& world, Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    PhysicsSystem& system = PhysicsSystem::of(world);
    system.syncTransforms2D();
    const auto found = system.world2D().raycast(origin, direction, distance, layerMask);
    if (!found) return {};
    return {system.colliderOf(found->shape), found->point, found->normal, found->distance};
}

} // namespace cb
