#pragma once
// Engine-internal: the system that joins the scene to the 3D and 2D physics servers. It
// keeps the bodies and colliders of the scene in the servers, brings moved objects in
// before every query and step, steps both worlds at the fixed step, writes moved bodies
// back into their transforms, delivers contact and trigger entries to the components of
// both objects, and turns a press of the primary pointer into onPointerDown/onPointerUp on
// the collider under it. Gameplay code reaches it through Physics, Physics2D and the
// components, never directly.
#include <span>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/engine/physics/PhysicsWorld3D.h"

namespace cb {

class Collider;
class Collider2D;
class Component;
class GameObject;
class Rigidbody;
class Rigidbody2D;
class Transform;

class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // The world's system, made on first use.
    static PhysicsSystem& of(World& world);

    PhysicsWorld3D& world3D() { return world3D_; }
    PhysicsWorld2D& world2D() { return world2D_; }

    // Brings moved transforms, scales and layers into the servers: both before a step or a
    // press, the world of a query before the query.
    void syncTransforms();
    uint64_t synced3D_ = 0; // the scene version each pass last saw
    uint64_t synced2D_ = 0;
    size_t meshColliders_ = 0; // colliders that watch their source mesh
    void syncTransforms3D();
    void syncTransforms2D();

    void fixedStep(double dt) override;
    void pointerEvents() override;

    // Component registration: on enable and disable of bodies and colliders.
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    // Puts a collider on the nearest body above it (or none) when that may have changed.
    void reattach(Collider& collider);
    void reattach(Collider2D& collider);

    // Every collider overlapping the box, each once, into `out` (cleared first), a buffer
    // the caller keeps: a query every frame allocates nothing once the buffers are large enough.
    void overlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, uint32_t layerMask, std::vector<Collider*>& out);

    // The collider behind a server shape, or nullptr.
    Collider* colliderOf(ShapeId shape) const;
    Collider2D* colliderOf(Shape2DId shape) const;

private:
    template <class Body, class C> static Body* nearestBody(const C& collider);
    template <class C> static bool unchanged(const C& collider);
    Rigidbody* bodyOf(BodyId body) const;
    Rigidbody2D* bodyOf(Body2DId body) const;
    void dispatch(std::span<const ContactEvent> events);
    void dispatch(std::span<const ContactEvent2D> events);
    void pressPointer(Vec3 screenPoint);
    void releasePointer();
    GameObject* objectUnderPointer(Vec3 screenPoint);

    PhysicsWorld3D world3D_;
    PhysicsWorld2D world2D_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody2D*> bodies2D_;
    std::vector<Collider2D*> colliders2D_;
    std::vector<Collider*> colliderBySlot_;     // indexed by ShapeId::index
    std::vector<Collider2D*> collider2DBySlot_; // indexed by Shape2DId::index
    std::vector<Rigidbody*> bodyBySlot_;        // indexed by BodyId::index
    std::vector<Rigidbody2D*> body2DBySlot_;    // indexed by Body2DId::index
    std::vector<Ref<Component>> pressed_;       // receive onPointerUp at the next release
    std::vector<ShapeId> overlapShapes_;        // the shapes of the last overlap query
};

} // namespace cb
