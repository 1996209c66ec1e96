#pragma once
// A 2D circle collider: radius and offset in the object's frame; the radius grows with the
// larger of the object's x and y scale.
#include "platform/engine/physics/Collider2D.h"

namespace cb {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    ShapeGeometry2D geometry(Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace cb
