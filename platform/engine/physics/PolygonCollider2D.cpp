/*
 * Stores the outline unscaled and builds a scaled copy on request, so repeated scaling never
 * accumulates in points_.
 */
#include "platform/engine/physics/PolygonCollider2D.h"

namespace cb {

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    geometryChanged();
}

ShapeGeometry2D PolygonCollider2D::geometry(Vec2 scale) const {
    PolygonGeometry2D g{points_, offset() * scale};
    for (Vec2& p : g.points) p *= scale;
    return g;
}

} // namespace cb
