#pragma once
// A capsule collider: radius, height end to end (caps included) along the direction axis
// (0 = x, 1 = y, 2 = z) and centre, in the object's frame. The height follows the scale of
// its axis, the radius the larger of the other two.
#include "platform/engine/physics/Collider.h"

namespace cb {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

protected:
    ShapeGeometry geometry(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    Vec3 center_{0};
};

} // namespace cb
