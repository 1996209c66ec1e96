#pragma once
// Turning a screen point into a hit: the conversion and query stages that every toy's hit
// routine shares. A screen point is in pixels from the bottom-left corner; its z is a depth
// in world units in front of the camera, used only for the conversion to a world point.
// Everything goes through the scene's main camera unless a camera is given; without one
// nothing is found. Main thread, any time.
#include "platform/engine/base/Math.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/RaycastHit2D.h"

namespace cb {

class Camera;
class World;

class ScreenCast {
public:
    // The world point at the screen point's depth; false without a main camera.
    static bool toWorldPoint(World& world, Vec3 screenPoint, Vec3& worldPoint);
    // The world ray from the camera through the screen point; false without a main camera.
    static bool toWorldRay(World& world, Vec3 screenPoint, Ray& ray);

    // 3D ray cast from the camera through the screen point, up to maxDistance, honouring the
    // ignore-ray-cast layer. `ray` gets the ray (when there is a camera), `hit` the nearest hit.
    static bool raycast(World& world, Vec3 screenPoint, Ray& ray, RaycastHit& hit,
                        float maxDistance = kUnlimitedDistance);
    static bool raycast(const Camera& camera, Vec3 screenPoint, Ray& ray, RaycastHit& hit,
                        float maxDistance = kUnlimitedDistance);

    // 2D point cast: the screen point becomes a world point at its depth, and the collider
    // containing that point's (x, y) is the hit (none without a camera or a collider).
    static RaycastHit2D pointCast(World& world, Vec3 screenPoint);
};

} // namespace cb
