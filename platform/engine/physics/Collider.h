#pragma once
// Base of the 3D colliders. A collider moves with the nearest Rigidbody on its object or
// above it; without one it is static and follows its own transform. It is in the physics
// scene while it is enabled on an active object: disabling it or deactivating the object
// takes it out of every query and contact at once. Changes of the transform (pose, scale)
// and of the object's layer are picked up before the next query or physics step.
// Main thread only, at any time.
#include <cstdint>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/PhysicsWorld3D.h"
#include "platform/engine/physics/RaycastHit.h"

namespace cb {

class PhysicsSystem;
class Rigidbody;
class Transform;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Friction and bounciness against what it touches (see PhysicsSurface).
    PhysicsSurface surface() const { return surface_; }
    void setSurface(PhysicsSurface surface);
    // The body this collider moves with, or nullptr (static).
    Rigidbody* attachedRigidbody() const { return body_; }
    // This collider alone against the ray, up to maxDistance; false if missed or not in the scene.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

    void onEnable() override;
    void onDisable() override;

protected:
    // The shape at the given world scale of the object, in the object's frame.
    virtual ShapeGeometry geometry(Vec3 scale) const = 0;
    // True when the source of the geometry changed on its own (a mesh edited in place);
    // asked only of colliders that set watchesSource_.
    virtual bool geometryOutdated() const { return false; }
    bool watchesSource_ = false;
    // Subclasses call this from every setter that changes the shape.
    void geometryChanged();

private:
    friend class PhysicsSystem;
    friend class Rigidbody;

    BodyPose placement() const;       // relative to the body's object, or in the world
    void sync(PhysicsWorld3D& world); // after a change of transform, layer or geometry

    ShapeId shape_;
    Rigidbody* body_ = nullptr;
    bool isTrigger_ = false;
    PhysicsSurface surface_;
    bool geometryDirty_ = false;
    uint64_t syncedVersion_ = 0;
    const Transform* syncedParent_ = nullptr;
    Vec3 syncedScale_{1};
    BodyPose syncedPlacement_;
    int syncedLayer_ = 0;
};

} // namespace cb
