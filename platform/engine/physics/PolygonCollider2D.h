#pragma once
// A 2D polygon collider: one simple outline (convex or not, either winding) in the object's
// frame, plus the offset, scaled by the object's scale. The default is a unit square.
#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace cb {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    ShapeGeometry2D geometry(Vec2 scale) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace cb
