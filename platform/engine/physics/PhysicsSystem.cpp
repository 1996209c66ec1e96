/*
 * Keeps the scene's bodies and colliders registered in the two servers and carries state both ways
 * around each step. A component is registered while its body_ or shape_ id is set, and adding or
 * removing one that is already so does nothing. The synced fields on components record what the
 * server was last given, so a sync pass touches just what differs. The slot tables lead from
 * server ids back to components and must change together with those ids. The 2D functions mirror
 * the 3D ones on lists of their own.
 */
#include "platform/engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <limits>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace cb {

// Apart from clamping, scene layer numbers go to the servers as they are, while DefaultRaycast is
// built from the physics constant. If the two differed, the default mask would skip the wrong
// layer.
static_assert(PhysicsLayers::IgnoreRaycast == Layers::IgnoreRaycast, "the physics and scene layers must agree");

namespace {

// Moves the last entry into the gap, so list order is not kept: erasing A from [A, B, C] leaves
// [C, B]. An absent item changes nothing.
template <class T> void eraseOne(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

// Grows the table as far as the slot, with nullptr in the new entries, which the lookups read as
// no component. A reused slot takes its new owner.
template <class T, class Id> void remember(std::vector<T*>& table, Id id, T* value) {
    if (table.size() <= id.index) table.resize(id.index + 1, nullptr);
    table[id.index] = value;
}

// The components that hear about a collider: those of its object, then those of its body's
// object if that is another one. Kept as handles: a hook may destroy any of them.
template <class C> std::vector<Ref<Component>> listeners(const C& collider) {
    std::vector<Ref<Component>> out;
    auto addFrom = [&](const GameObject& o) {
        for (const auto& c : o.components()) out.emplace_back(c.get());
    };
    addFrom(collider.gameObject());
    // A body on the collider's own object is skipped here, or that object's components would hear
    // each entry twice.
    if (const auto* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        addFrom(body->gameObject());
    return out;
}

// The handle is empty once the listener is destroyed, and an earlier hook may have deactivated its
// object. Unlike the pointer events, this does not ask whether the component itself is enabled.
bool canHear(const Component* c) { return c && c->gameObject().activeInHierarchy(); }

} // namespace

PhysicsSystem::PhysicsSystem(World& world) : EngineSystem(world) {}

// Walks from the collider's own object up to the root and takes the first registered body. One
// without a body_ id is passed over, so addBody must set the id, and removeBody clear it, before
// either reattaches colliders.
template <class Body, class C> Body* PhysicsSystem::nearestBody(const C& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (Body* b : t->gameObject().template getComponents<Body>())
            if (b->body_) return b;
    return nullptr;
}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::of(World& world) { return world.system<PhysicsSystem>(); }

// ---- bringing the scene in and out -------------------------------------------------------

// The check made for every collider before every query: kept to what can change.
template <class C> bool PhysicsSystem::unchanged(const C& c) {
    const GameObject& o = c.gameObject();
    return o.transform().worldVersion() == c.syncedVersion_ && o.layer() == c.syncedLayer_ && !c.geometryDirty_;
}

void PhysicsSystem::syncTransforms() {
    syncTransforms3D();
    syncTransforms2D();
}

// Each pass is skipped while nothing in the scene moved since it last ran; in 3D, mesh
// colliders can still be out of date through edits to their source meshes.
void PhysicsSystem::syncTransforms3D() {
    if (world().sceneVersion() == synced3D_ && meshColliders_ == 0) return;
    // Noted before the loops, so a scene change made while they run makes the next call pass
    // again.
    synced3D_ = world().sceneVersion();
    for (Rigidbody* b : bodies_)
        if (b->transform().worldVersion() != b->syncedVersion_) b->syncIn(world3D_);
    for (Collider* c : colliders_)
        if (!unchanged(*c) || (c->watchesSource_ && c->geometryOutdated())) c->sync(world3D_);
}

void PhysicsSystem::syncTransforms2D() {
    if (world().sceneVersion() == synced2D_) return;
    synced2D_ = world().sceneVersion();
    for (Rigidbody2D* b : bodies2D_)
        if (b->transform().worldVersion() != b->syncedVersion_) b->syncIn(world2D_);
    for (Collider2D* c : colliders2D_)
        if (!unchanged(*c)) c->sync(world2D_);
}

// The order matters: scene changes go in before the step, and moved bodies are written back before
// any hook runs, so hooks see the transforms of this step in both worlds. A moved id with no
// component behind it is passed over.
void PhysicsSystem::fixedStep(double dt) {
    syncTransforms();
    const auto events3D = world3D_.step(float(dt));
    const auto events2D = world2D_.step(float(dt));
    for (BodyId id : world3D_.movedBodies())
        if (Rigidbody* b = bodyOf(id)) b->syncOut(world3D_);
    for (Body2DId id : world2D_.movedBodies())
        if (Rigidbody2D* b = bodyOf(id)) b->syncOut(world2D_);
    if (events3D.empty() && events2D.empty()) return;
    // The hooks may change the scene and the worlds: deliver from copies.
    const std::vector<ContactEvent> entries3D(events3D.begin(), events3D.end());
    const std::vector<ContactEvent2D> entries2D(events2D.begin(), events2D.end());
    dispatch(entries3D);
    dispatch(entries2D);
}

// ---- registration -----------------------------------------------------------------------

void PhysicsSystem::addBody(Rigidbody& body) {
    if (body.body_) return;
    const Transform& t = body.transform();
    const BodyType type = body.isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic;
    // The id must be stored before the loop below, since reattach finds this body through
    // nearestBody. A collider with another registered body nearer to it stays on that one.
    body.body_ = world3D_.createBody(type, {t.position(), t.rotation()});
    body.syncedVersion_ = t.worldVersion();
    body.applySettings(world3D_);
    bodies_.push_back(&body);
    remember(bodyBySlot_, body.body_, &body);
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>())
        if (c->shape_) reattach(*c);
}

void PhysicsSystem::removeBody(Rigidbody& body) {
    if (!body.body_) return;
    const std::vector<Collider*> carried = std::move(body.colliders_);
    body.colliders_.clear();
    world3D_.destroyBody(body.body_); // its shapes stay, static, until reattached below
    // The slot is cleared while the id still tells which it is. The id then goes before the loop,
    // so that nearestBody looks past this body to the next one up.
    bodyBySlot_[body.body_.index] = nullptr;
    body.body_ = {};
    body.velocity_ = body.angularVelocity_ = Vec3(0);
    eraseOne(bodies_, &body);
    for (Collider* c : carried) {
        c->body_ = nullptr;
        if (c->shape_) reattach(*c);
    }
}

// What the server is given is also stored in the synced fields, against which unchanged() later
// compares the object.
void PhysicsSystem::addCollider(Collider& c) {
    if (c.shape_) return;
    const Transform& t = c.transform();
    c.body_ = nearestBody<Rigidbody>(c);
    ShapeDesc desc;
    c.syncedScale_ = t.lossyScale();
    desc.geometry = c.geometry(c.syncedScale_);
    desc.body = c.body_ ? c.body_->body_ : BodyId{};
    desc.pose = c.syncedPlacement_ = c.placement();
    desc.trigger = c.isTrigger_;
    desc.surface = c.surface_;
    // Keeps the layer within the 32 bits of a mask, which inMask shifts by this number: 40 becomes
    // 31 and -3 becomes 0.
    desc.layer = c.syncedLayer_ = std::clamp(c.gameObject().layer(), 0, 31);
    c.shape_ = world3D_.createShape(desc);
    c.geometryDirty_ = false;
    c.syncedVersion_ = t.worldVersion();
    c.syncedParent_ = t.parent();
    if (c.body_) c.body_->colliders_.push_back(&c);
    colliders_.push_back(&c);
    // watchesSource_ must keep its value until removeCollider, which counts down by the same flag.
    // A count wrongly at zero would let the 3D pass be skipped while a source mesh has changed.
    if (c.watchesSource_) ++meshColliders_;
    remember(colliderBySlot_, c.shape_, &c);
}

void PhysicsSystem::removeCollider(Collider& c) {
    if (!c.shape_) return;
    if (c.body_) eraseOne(c.body_->colliders_, &c);
    c.body_ = nullptr;
    world3D_.destroyShape(c.shape_);
    colliderBySlot_[c.shape_.index] = nullptr;
    c.shape_ = {};
    eraseOne(colliders_, &c);
    if (c.watchesSource_) --meshColliders_;
}

// Needs a registered collider, as shape_ goes straight to the server. The parent is noted even
// when the body turns out to be the same.
void PhysicsSystem::reattach(Collider& c) {
    c.syncedParent_ = c.transform().parent();
    Rigidbody* body = nearestBody<Rigidbody>(c);
    if (body == c.body_) return;
    if (c.body_) eraseOne(c.body_->colliders_, &c);
    c.body_ = body;
    if (body) body->colliders_.push_back(&c);
    c.syncedPlacement_ = c.placement();
    world3D_.setShapePlacement(c.shape_, body ? body->body_ : BodyId{}, c.syncedPlacement_);
}

void PhysicsSystem::addBody(Rigidbody2D& body) {
    if (body.body_) return;
    const Transform& t = body.transform();
    body.body_ = world2D_.createBody(body.bodyType_, {Vec2(t.position()), planeAngle(t.rotation())});
    body.syncedVersion_ = t.worldVersion();
    body.applySettings(world2D_);
    bodies2D_.push_back(&body);
    remember(body2DBySlot_, body.body_, &body);
    for (Collider2D* c : body.gameObject().getComponentsInChildren<Collider2D>())
        if (c->shape_) reattach(*c);
}

// The server turns each carried shape's pose into a world pose as it frees the body, so a collider
// with no other body above it stays in place.
void PhysicsSystem::removeBody(Rigidbody2D& body) {
    if (!body.body_) return;
    const std::vector<Collider2D*> carried = std::move(body.colliders_);
    body.colliders_.clear();
    world2D_.destroyBody(body.body_);
    body2DBySlot_[body.body_.index] = nullptr;
    body.body_ = {};
    body.velocity_ = Vec2(0);
    body.angularVelocity_ = 0;
    eraseOne(bodies2D_, &body);
    for (Collider2D* c : carried) {
        c->body_ = nullptr;
        if (c->shape_) reattach(*c);
    }
}

void PhysicsSystem::addCollider(Collider2D& c) {
    if (c.shape_) return;
    const Transform& t = c.transform();
    c.body_ = nearestBody<Rigidbody2D>(c);
    ShapeDesc2D desc;
    c.syncedScale_ = Vec2(t.lossyScale());
    desc.geometry = c.geometry(c.syncedScale_);
    desc.body = c.body_ ? c.body_->body_ : Body2DId{};
    desc.pose = c.syncedPlacement_ = c.placement();
    desc.trigger = c.isTrigger_;
    desc.surface = c.surface_;
    desc.layer = c.syncedLayer_ = std::clamp(c.gameObject().layer(), 0, 31);
    c.shape_ = world2D_.createShape(desc);
    c.geometryDirty_ = false;
    c.syncedVersion_ = t.worldVersion();
    c.syncedParent_ = t.parent();
    if (c.body_) c.body_->colliders_.push_back(&c);
    colliders2D_.push_back(&c);
    remember(collider2DBySlot_, c.shape_, &c);
}

void PhysicsSystem::removeCollider(Collider2D& c) {
    if (!c.shape_) return;
    if (c.body_) eraseOne(c.body_->colliders_, &c);
    c.body_ = nullptr;
    world2D_.destroyShape(c.shape_);
    collider2DBySlot_[c.shape_.index] = nullptr;
    c.shape_ = {};
    eraseOne(colliders2D_, &c);
}

void PhysicsSystem::reattach(Collider2D& c) {
    c.syncedParent_ = c.transform().parent();
    Rigidbody2D* body = nearestBody<Rigidbody2D>(c);
    if (body == c.body_) return;
    if (c.body_) eraseOne(c.body_->colliders_, &c);
    c.body_ = body;
    if (body) body->colliders_.push_back(&c);
    // Asked for after body_ has changed, because the server reads the pose in the frame of the new
    // body, or as a world pose without one.
    c.syncedPlacement_ = c.placement();
    world2D_.setShapePlacement(c.shape_, body ? body->body_ : Body2DId{}, c.syncedPlacement_);
}

// Looks at the slot alone and does not compare generations, unlike colliderOf. That suits its use
// in fixedStep, where the ids come from the step just run and no hook has been called yet.
Rigidbody* PhysicsSystem::bodyOf(BodyId body) const {
    return body.index < bodyBySlot_.size() ? bodyBySlot_[body.index] : nullptr;
}

Rigidbody2D* PhysicsSystem::bodyOf(Body2DId body) const {
    return body.index < body2DBySlot_.size() ? body2DBySlot_[body.index] : nullptr;
}

void PhysicsSystem::overlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, uint32_t layerMask,
                               std::vector<Collider*>& out) {
    syncTransforms3D();
    world3D_.overlapBox(center, halfExtents, orientation, layerMask, overlapShapes_);
    out.clear();
    for (ShapeId shape : overlapShapes_)
        if (Collider* c = colliderOf(shape)) out.push_back(c);
}

// The whole id is compared, not just the slot: once a shape is destroyed and its slot given to
// another, the old id differs in generation and yields nullptr.
Collider* PhysicsSystem::colliderOf(ShapeId shape) const {
    if (shape.index >= colliderBySlot_.size()) return nullptr;
    Collider* c = colliderBySlot_[shape.index];
    return c && c->shape_ == shape ? c : nullptr;
}

Collider2D* PhysicsSystem::colliderOf(Shape2DId shape) const {
    if (shape.index >= collider2DBySlot_.size()) return nullptr;
    Collider2D* c = collider2DBySlot_[shape.index];
    return c && c->shape_ == shape ? c : nullptr;
}

// ---- contact and trigger entries --------------------------------------------------------

void PhysicsSystem::dispatch(std::span<const ContactEvent> events) {
    for (const ContactEvent& e : events) {
        Collider* a = colliderOf(e.a);
        Collider* b = colliderOf(e.b);
        if (!a || !b) continue; // left the scene in an earlier hook
        const Ref<Collider> refA(a), refB(b);
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? refA.get() : refB.get();
            const Ref<Collider>& other = side == 0 ? refB : refA;
            // Hooks of an earlier listener or of the first side may have destroyed a collider,
            // which empties its handle, or just unregistered it, which clears shape_. Either ends
            // this entry.
            if (!self || !other || !self->shape_ || !other->shape_) break;
            const Collision collision{other.get(), other->attachedRigidbody(), &other->gameObject(), e.point,
                                      side == 0 ? e.normal : -e.normal};
            for (const Ref<Component>& listener : listeners(*self)) {
                if (!canHear(listener.get()) || !other) continue;
                if (e.trigger)
                    listener->onTriggerEnter(*other);
                else
                    listener->onCollisionEnter(collision);
            }
        }
    }
}

// Works as for 3D, telling a about b and then b about a. Each side gets the normal that points
// towards itself: for a ball a on a floor b, e.normal is (0, -1), so the ball receives (0, 1) and
// the floor (0, -1).
void PhysicsSystem::dispatch(std::span<const ContactEvent2D> events) {
    for (const ContactEvent2D& e : events) {
        Collider2D* a = colliderOf(e.a);
        Collider2D* b = colliderOf(e.b);
        if (!a || !b) continue;
        const Ref<Collider2D> refA(a), refB(b);
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? refA.get() : refB.get();
            const Ref<Collider2D>& other = side == 0 ? refB : refA;
            if (!self || !other || !self->shape_ || !other->shape_) break;
            // The server's normal points from a towards b.
            const Collision2D collision{other.get(), other->attachedRigidbody(), &other->gameObject(), e.point,
                                        side == 0 ? -e.normal : e.normal};
            for (const Ref<Component>& listener : listeners(*self)) {
                if (!canHear(listener.get()) || !other) continue;
                if (e.trigger)
                    listener->onTriggerEnter2D(*other);
                else
                    listener->onCollisionEnter2D(collision);
            }
        }
    }
}

// ---- press on collider ------------------------------------------------------------------

void PhysicsSystem::pointerEvents() {
    const Input& input = world().input();
    // Press comes before release, so a tap that begins and ends within one frame still gives down
    // and then up.
    if (input.pointerPressedThisFrame()) pressPointer(input.pointerScreenPoint());
    if (input.pointerReleasedThisFrame()) releasePointer();
}

void PhysicsSystem::pressPointer(Vec3 screenPoint) {
    pressed_.clear();
    GameObject* target = objectUnderPointer(screenPoint);
    if (!target) return;
    // The receivers are gathered before any is called, since a hook may change the object's
    // components. Each is tested again at its turn, as an earlier hook may have disabled it.
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled()) pressed_.emplace_back(c.get());
    for (const Ref<Component>& ref : pressed_)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->onPointerDown();
}

void PhysicsSystem::releasePointer() {
    // Taken out of the member first, so the loop is not disturbed if a hook changes pressed_. The
    // pointer's position at release plays no part.
    const std::vector<Ref<Component>> pressed = std::move(pressed_);
    pressed_.clear();
    for (const Ref<Component>& ref : pressed)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->onPointerUp();
}

// The nearest collider, 3D or 2D, along the main camera's ray through the point. A 2D
// collider lies in the plane z = its object's z.
GameObject* PhysicsSystem::objectUnderPointer(Vec3 screenPoint) {
    const Camera* camera = Camera::main(world());
    if (!camera) return nullptr;
    syncTransforms();
    const Ray ray = camera->screenPointToRay(screenPoint);
    float nearest = std::numeric_limits<float>::infinity();
    GameObject* found = nullptr;
    if (const auto hit = world3D_.raycast(ray.origin, ray.direction); hit)
        if (Collider* c = colliderOf(hit->shape)) {
            nearest = hit->distance;
            found = &c->gameObject();
        }
    // A ray running along the z planes never crosses one, and the division below would blow up.
    if (std::abs(ray.direction.z) < 1e-9f) return found;
    for (Collider2D* c : colliders2D_) {
        // The ray parameter where it crosses the collider's plane, compared with the 3D hit's
        // distance as though the direction had unit length. From z = -10 with direction z 0.5, a
        // collider at z = 0 has t = 20, so a 3D hit at 15 wins. On a tie the earlier find stays.
        const float t = (c->transform().position().z - ray.origin.z) / ray.direction.z;
        if (t < 0 || t >= nearest || !PhysicsLayers::inMask(c->syncedLayer_, PhysicsLayers::DefaultRaycast)) continue;
        if (!world2D_.shapeContainsPoint(c->shape_, Vec2(ray.getPoint(t)))) continue;
        nearest = t;
        found = &c->gameObject();
    }
    return found;
}

} // namespace cb
