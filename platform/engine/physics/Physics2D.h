#pragma once
// Scene queries in 2D for gameplay code, with the same freshness as Physics (see
// Physics.h). Main thread, any time.
#include "platform/engine/base/Math.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/RaycastHit2D.h"

namespace cb {

class Collider2D;
class World;

class Physics2D {
public:
    // A collider containing the world point (which one, if several do, is the physics
    // engine's order), or nullptr.
    static Collider2D* overlapPoint(World& world, Vec2 point, uint32_t layerMask = PhysicsLayers::DefaultRaycast);
    // The nearest collider along the ray within distance; a collider containing the origin
    // is hit at distance 0, and with a zero direction that is the only test.
    static RaycastHit2D raycast(World& world, Vec2 origin, Vec2 direction, float distance = kUnlimitedDistance,
                                uint32_t layerMask = PhysicsLayers::DefaultRaycast);
};

} // namespace cb
