/*
 * Scales a 2D box by the object's scale; a negative scale mirrors the inherited offset, not the
 * size.
 */
#include "platform/engine/physics/BoxCollider2D.h"

namespace cb {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    geometryChanged();
}

ShapeGeometry2D BoxCollider2D::geometry(Vec2 scale) const {
    return BoxGeometry2D{size_ * glm::abs(scale), offset() * scale};
}

} // namespace cb
