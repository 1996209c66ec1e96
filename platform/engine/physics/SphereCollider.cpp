/*
 * Stores an unscaled sphere, calls geometryChanged() after each edit, and applies the scale only
 * in geometry().
 */
#include "platform/engine/physics/SphereCollider.h"

namespace cb {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

void SphereCollider::setCenter(Vec3 center) {
    center_ = center;
    geometryChanged();
}

ShapeGeometry SphereCollider::geometry(Vec3 scale) const {
    // Scale (-3, 1, 1) turns radius 0.5 into 1.5, not 0.5; the centre keeps the sign, so it
    // mirrors.
    const Vec3 s = glm::abs(scale);
    return SphereGeometry{radius_ * std::max({s.x, s.y, s.z}), center_ * scale};
}

} // namespace cb
