#pragma once
// Base of the 2D colliders, in the x-y plane of their object. Same life as the 3D colliders
// (see Collider.h): on the nearest Rigidbody2D at or above the object, else static and
// following the transform; in the scene only while enabled on an active object; moves,
// scale and layer are picked up before the next query or physics step. Main thread only.
#include <cstdint>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/PhysicsWorld2D.h"

namespace cb {

class PhysicsSystem;
class Rigidbody2D;
class Transform;

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Friction and bounciness against what it touches (see PhysicsSurface).
    PhysicsSurface surface() const { return surface_; }
    void setSurface(PhysicsSurface surface);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The body this collider moves with, or nullptr (static).
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // Whether this collider (in the scene) contains the world point.
    bool overlapPoint(Vec2 point) const;

    void onEnable() override;
    void onDisable() override;

protected:
    // The shape at the given world scale (x, y) of the object, in the object's frame.
    virtual ShapeGeometry2D geometry(Vec2 scale) const = 0;
    void geometryChanged();

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;

    BodyPose2D placement() const;     // relative to the body's object, or in the world
    void sync(PhysicsWorld2D& world); // after a change of transform, layer or geometry

    Shape2DId shape_;
    Rigidbody2D* body_ = nullptr;
    bool isTrigger_ = false;
    PhysicsSurface surface_ = kDefaultSurface2D;
    bool geometryDirty_ = false;
    Vec2 offset_{0};
    uint64_t syncedVersion_ = 0;
    const Transform* syncedParent_ = nullptr;
    Vec2 syncedScale_{1};
    BodyPose2D syncedPlacement_;
    int syncedLayer_ = 0;
};

// The pose in the x-y plane of a world rotation: its angle about +Z, radians.
float planeAngle(Quat rotation);

} // namespace cb
