/*
 * Holds a box's size and centre; the setters mark the shape stale, and a negative scale mirrors
 * the centre only.
 */
#include "platform/engine/physics/BoxCollider.h"

namespace cb {

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    geometryChanged();
}

void BoxCollider::setCenter(Vec3 center) {
    center_ = center;
    geometryChanged();
}

ShapeGeometry BoxCollider::geometry(Vec3 scale) const { return BoxGeometry{size_ * glm::abs(scale), center_ * scale}; }

} // namespace cb
