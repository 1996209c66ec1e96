/*
 * Casts a camera ray through a screen point and finds where it meets the plane z = 0.
 */
#include "soap/CoinPlane.h"

#include <cmath>

#include "platform/engine/ui/RectTransform.h"

cb::Vec3 coinPlanePoint(const cb::World& world, cb::Vec2 screen) {
    const cb::Camera* camera = cb::Camera::main(world);
    if (!camera) return {screen, 0};
    const cb::Ray ray = camera->screenPointToRay({screen, 1});
    if (std::abs(ray.direction.z) < 1e-6f) return {screen, 0};
    // From z = -10 with a direction z of 0.5 the distance is 20, as -10 + 20 * 0.5 = 0.
    const float distance = -ray.origin.z / ray.direction.z;
    cb::Vec3 point = ray.getPoint(distance);
    point.z = 0;
    return point;
}

cb::Vec3 coinPlanePoint(const cb::World& world, const cb::ui::RectTransform& element) {
    return coinPlanePoint(world, element.screenRect().center());
}
