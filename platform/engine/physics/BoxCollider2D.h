#pragma once
// A 2D box collider: size and offset in the object's frame, scaled by the object's scale.
#include "platform/engine/physics/Collider2D.h"

namespace cb {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    ShapeGeometry2D geometry(Vec2 scale) const override;

private:
    Vec2 size_{1};
};

} // namespace cb
