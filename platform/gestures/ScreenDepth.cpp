/*
 * Converts between screen and world points through one resolved camera. Apart from the fixed
 * distance, each conversion follows the camera ray to a plane or a collider, and the output is
 * written only on success.
 */
#include "platform/gestures/ScreenDepth.h"

#include <cmath>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"

namespace cb {

namespace {
// Where the ray meets the plane coordinate[axis] = value, in front of the camera.
bool planeIntercept(const Ray& ray, int axis, float value, Vec3& point) {
    // Solves origin + t * direction = value on one axis. From z = -10 with direction z 0.5, the
    // plane z = 0 gives t = 10 / 0.5 = 20. A nearly zero component would make t explode, and a
    // negative t lies behind the ray's origin.
    const float along = ray.direction[axis];
    if (std::abs(along) < 1e-6f) return false;
    const float t = (value - ray.origin[axis]) / along;
    if (t < 0.0f) return false;
    point = ray.getPoint(t);
    return true;
}
} // namespace

Camera* ScreenDepth::resolveCamera(const World& world) const {
    // An assigned camera wins; the main one is looked up on each call, so a change of main camera
    // takes effect at once.
    if (Camera* own = camera.get()) return own;
    return Camera::main(world);
}

bool ScreenDepth::tryConvert(World& world, Vec2 screenPoint, Vec3& worldPoint) const {
    const Camera* cam = resolveCamera(world);
    if (!cam) return false;
    const Ray ray = cam->screenPointToRay(Vec3(screenPoint, 0));
    switch (conversion) {
    case Conversion::FixedDistance:
        worldPoint = cam->screenToWorldPoint(Vec3(screenPoint, distance));
        return true;
    case Conversion::DepthIntercept:
        return planeIntercept(ray, 2, distance, worldPoint);
    case Conversion::HeightIntercept:
        return planeIntercept(ray, 1, distance, worldPoint);
    case Conversion::PhysicsRaycast: {
        RaycastHit hit;
        if (!Physics::raycast(world, ray, hit, kUnlimitedDistance, layerMask)) return false;
        // Stepping back along the ray keeps the point under the same screen position: with a unit
        // direction, a hit 10 units away and distance 2 give a point 8 units away.
        worldPoint = hit.point - ray.direction * distance;
        return true;
    }
    }
    return false;
}

bool ScreenDepth::tryConvertToScreen(const World& world, Vec3 worldPoint, Vec2& screenPoint) const {
    const Camera* cam = resolveCamera(world);
    if (!cam) return false;
    screenPoint = Vec2(cam->worldToScreenPoint(worldPoint));
    return true;
}

} // namespace cb
