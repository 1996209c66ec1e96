/*
 * Keeps a capsule's measures and scales them along and across its axis. Each accepted change marks
 * the shape stale.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include "platform/engine/base/Log.h"

namespace cb {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    geometryChanged();
}

void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        logLine("physics: capsule collider direction must be 0, 1 or 2; the direction is kept");
        return;
    }
    direction_ = axis;
    geometryChanged();
}

void CapsuleCollider::setCenter(Vec3 center) {
    center_ = center;
    geometryChanged();
}

ShapeGeometry CapsuleCollider::geometry(Vec3 scale) const {
    const Vec3 s = glm::abs(scale);
    const int a = direction_;
    // The two axes other than a, wrapping past z. With a = 1 and scale (2, 3, -4) this is max(4,
    // 2) = 4, so radius 0.5 becomes 2 and height 2 becomes 6.
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    return CapsuleGeometry{radius_ * across, height_ * s[a], a, center_ * scale};
}

} // namespace cb
