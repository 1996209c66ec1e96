#pragma once
// A sphere collider: radius and centre in the object's frame; the radius grows with the
// largest axis of the object's scale.
#include "platform/engine/physics/Collider.h"

namespace cb {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

protected:
    ShapeGeometry geometry(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    Vec3 center_{0};
};

} // namespace cb
