#pragma once
// A box collider: size and centre in the object's frame, scaled by the object's scale.
#include "platform/engine/physics/Collider.h"

namespace cb {

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

protected:
    ShapeGeometry geometry(Vec3 scale) const override;

private:
    Vec3 size_{1};
    Vec3 center_{0};
};

} // namespace cb
