/*
 * Scales a circle by the larger absolute scale: (-2, 1) doubles the radius and mirrors the offset
 * in x.
 */
#include "platform/engine/physics/CircleCollider2D.h"

namespace cb {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

ShapeGeometry2D CircleCollider2D::geometry(Vec2 scale) const {
    const Vec2 s = glm::abs(scale);
    return CircleGeometry2D{radius_ * std::max(s.x, s.y), offset() * scale};
}

} // namespace cb
