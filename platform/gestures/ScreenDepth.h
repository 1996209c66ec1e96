#pragma once
// How a gesture turns a screen point into a world point, and back:
//   FixedDistance   the point `distance` world units in front of the camera;
//   DepthIntercept  where the camera ray meets the world plane z = `distance`;
//   HeightIntercept where it meets the world plane y = `distance`;
//   PhysicsRaycast  the nearest 3D collider on the ray (layers in `layerMask`), moved
//                   `distance` units back towards the camera.
// The camera is `camera`, or the main camera when empty. A conversion fails (false, the
// output untouched) without a camera, for a ray parallel to the plane or meeting it behind
// the camera, or when the ray cast hits nothing. Main thread only.
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace cb {

class Camera;
class World;

struct ScreenDepth {
    enum class Conversion { FixedDistance, DepthIntercept, HeightIntercept, PhysicsRaycast };

    Conversion conversion = Conversion::DepthIntercept;
    Ref<Camera> camera;
    uint32_t layerMask = PhysicsLayers::DefaultRaycast;
    float distance = 0.0f;

    Camera* resolveCamera(const World& world) const;
    bool tryConvert(World& world, Vec2 screenPoint, Vec3& worldPoint) const;
    // The screen point (pixels) of a world point through the same camera.
    bool tryConvertToScreen(const World& world, Vec3 worldPoint, Vec2& screenPoint) const;
};

} // namespace cb
