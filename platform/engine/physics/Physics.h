#pragma once
// Scene queries in 3D for gameplay code. Every query first brings moved objects into the
// physics scene, so an object is found where it is now and a collider disabled (or an
// object deactivated) a moment ago is not found at all. Main thread, any time.
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/RaycastHit.h"

namespace cb {

class Collider;
class World;

class Physics {
public:
    // The nearest collider along the ray within maxDistance whose object's layer is in the
    // mask (by default every layer but ignore-ray-cast). Fills `hit` and returns true, or
    // returns false and leaves `hit` alone.
    static bool raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimitedDistance,
                        uint32_t layerMask = PhysicsLayers::DefaultRaycast);
    static bool raycast(World& world, Vec3 origin, Vec3 direction, RaycastHit& hit,
                        float maxDistance = kUnlimitedDistance, uint32_t layerMask = PhysicsLayers::DefaultRaycast);
    // Every collider overlapping the box (centre, half extents, rotation), each once.
    static std::vector<Collider*> overlapBox(World& world, Vec3 center, Vec3 halfExtents,
                                             Quat orientation = Quat(1, 0, 0, 0),
                                             uint32_t layerMask = PhysicsLayers::All);
    // The same into `out` (cleared first), a buffer the caller keeps, for a query every frame.
    static void overlapBox(World& world, Vec3 center, Vec3 halfExtents, Quat orientation, uint32_t layerMask,
                           std::vector<Collider*>& out);
};

} // namespace cb
