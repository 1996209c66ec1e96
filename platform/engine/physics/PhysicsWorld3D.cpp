/*
 * Runs a Bullet dynamics world behind slot ids: callers hold ids, while the bodies, shapes and
 * their Bullet objects live in two slot maps inside the Impl. The solid shapes of a body are
 * merged into its rigid body, and static shapes and triggers get collision objects of their own. A
 * change to a shape goes through one refresh path that places its object and rebuilds its body, so
 * the Bullet side follows the stored description. A step applies pending impulses and drag, lets
 * Bullet simulate once, moves the triggers along and turns contact manifolds into entry events.
 * Queries map Bullet hits back to shape slots, then to ids.
 */
#include "platform/engine/physics/PhysicsWorld3D.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/physics/BulletShape.h"
#include "platform/engine/base/SlotMap.h"
#include "platform/engine/physics/TouchingPairs.h"

namespace cb {
namespace {

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
btTransform bt(const BodyPose& p) { return btTransform(bt(p.rotation), bt(p.position)); }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The Quat constructor takes w first and Bullet's takes it last, so the order changes in both
// directions.
Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
BodyPose pose(const btTransform& t) { return {vec(t.getOrigin()), quat(t.getRotation())}; }
btTransform translation(Vec3 v) { return btTransform(btQuaternion::getIdentity(), bt(v)); }

// Collision groups: static never meets static; every real object answers queries.
constexpr int kGroupDynamic = 1;
constexpr int kGroupKinematic = 2;
constexpr int kGroupStatic = 4;
// No object is added under this group. Rays and overlap tests present themselves with it, and as
// the masks from maskOf include it, static objects answer them too.
constexpr int kGroupQuery = 8;
constexpr int kAllGroups = kGroupDynamic | kGroupKinematic | kGroupStatic | kGroupQuery;

int groupOf(BodyType type) {
    switch (type) {
    case BodyType::Dynamic:
        return kGroupDynamic;
    case BodyType::Kinematic:
        return kGroupKinematic;
    case BodyType::Static:
        return kGroupStatic;
    }
    return kGroupStatic;
}
// Static gives 15 & ~4 = 11, so two static objects reject each other; dynamic and kinematic keep
// 15, which lets a kinematic body meet static ones.
int maskOf(BodyType type) { return type == BodyType::Static ? kAllGroups & ~kGroupStatic : kAllGroups; }

// Low enough that slow coasting (a spinner winding down) is still simulated.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Pairs of objects of the same body (a body and its own triggers) never meet.
struct PairFilter : btOverlapFilterCallback {
    // Once a filter callback is set, Bullet asks it instead of doing its own group and mask test,
    // so that test has to be made here as well.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Both sides must accept each other. A body added with mask 0 is therefore rejected
        // against everything.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const int bodyA = static_cast<btCollisionObject*>(a->m_clientObject)->getUserIndex();
        const int bodyB = static_cast<btCollisionObject*>(b->m_clientObject)->getUserIndex();
        // The user index is the body's slot, or -1 for a static shape. Slots 3 and 3 are one body
        // and are refused; 3 and 5, or -1 and anything, go on to collide.
        return bodyA < 0 || bodyA != bodyB;
    }
};

// A shape as described by the caller together with what Bullet needs for it. Objects, rigid bodies
// and compounds hold raw pointers into the built shape, so they have to let go before it is
// replaced or erased.
struct Shape3D {
    ShapeDesc desc;
    BulletShape built;
    // Static and trigger shapes are objects of their own; solid shapes of a body live in it.
    std::unique_ptr<btCollisionObject> object;
    // The object can exist while it is out of the world, as for a disabled trigger; this flag
    // keeps removal and adding from happening twice.
    bool objectInWorld = false;
};

// A rigid body and the state the server keeps beside it. The rigid body points at the compound,
// the empty shape or a shape's own Bullet shape, and its origin lies at the centre of mass rather
// than at the body's pose.
struct Body3D {
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound; // several solid shapes, or one off the centre of mass
    std::unique_ptr<btEmptyShape> empty;       // stands in while there is no solid shape
    BodyType type = BodyType::Dynamic;
    // Kept apart from Bullet's mass, which is 0 while the body is kinematic or static; turning it
    // dynamic again brings this value back.
    float mass = 1;
    float drag = 0;
    float angularDrag = kDefaultAngularDrag;
    float maxAngularVelocity = kDefaultMaxAngularVelocity;
    bool useGravity = true;
    bool enabled = true;
    bool inWorld = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // When set, it wins over the centre computed from the shapes, until it is reset.
    std::optional<Vec3> explicitCenterOfMass;
    // The centre in use, in the body's frame. Poses are converted through it, so it may change
    // only where the rigid body's transform is recomputed too.
    Vec3 centerOfMass{0};
    std::vector<uint32_t> shapes; // every shape placed on the body
    std::vector<uint32_t> solid;  // solid shapes in the order of the compound's children
    // Lets syncTriggers leave at once for the bodies that carry no trigger.
    int triggerCount = 0;
    // Added since the last step, applied when it starts.
    Vec3 pendingVelocity{0};
    Vec3 pendingAngularVelocity{0};
    Vec3 pendingImpulse{0};
    Vec3 pendingTorqueImpulse{0};
    bool pending = false;
    uint64_t userData = 0;
};

// Gives 0 for a frozen axis and 1 for a free one, to be multiplied into velocities: with only the
// y flag set the result is (1, 0, 1).
Vec3 axisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {hasFlag(c, x) ? 0.0f : 1.0f, hasFlag(c, y) ? 0.0f : 1.0f, hasFlag(c, z) ? 0.0f : 1.0f};
}
Vec3 linearFactors(RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    return axisFactors(c, R::FreezePositionX, R::FreezePositionY, R::FreezePositionZ);
}
Vec3 angularFactors(RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    return axisFactors(c, R::FreezeRotationX, R::FreezeRotationY, R::FreezeRotationZ);
}

// Scales the vector down to the limit and keeps its direction: (3, 4, 0) with limit 2 has length 5
// and becomes (1.2, 1.6, 0). A limit of 0 gives zero, and a zero vector is returned without a
// division.
Vec3 clampLength(Vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// Where a ray leaves a box, or a negative value when it misses it.
float rayExitDistance(Vec3 origin, Vec3 direction, Vec3 lo, Vec3 hi) {
    // Narrows the stretch of the ray that lies between the two planes of each axis. Starting at x
    // = -5 towards +x, a box from -1 to 1 gives 4 to 6, so the result is 6. As enter begins at 0,
    // a box behind the origin ends with exit below enter and counts as missed.
    float enter = 0, exit = kUnlimitedDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes cannot be divided by its direction; it misses if it
        // starts outside them, and otherwise this axis sets no limit.
        if (std::abs(direction[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return -1;
            continue;
        }
        float t0 = (lo[i] - origin[i]) / direction[i];
        float t1 = (hi[i] - origin[i]) / direction[i];
        // With a negative direction the far plane is met first, so the two are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    return enter <= exit ? exit : -1;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// The world holds pointers to the dispatcher, broadphase, solver and configuration, so these are
// declared before it and outlive it. Bodies list their shapes by slot and shapes name their body
// by id; both sides must be changed together.
struct PhysicsWorld3D::Impl {
    Settings settings;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    SlotMap<Body3D, BodyId> bodies;
    SlotMap<Shape3D, ShapeId> shapes;
    // Keyed by shape slots rather than ids, so a shape has to be taken out before its slot can
    // serve another one.
    TouchingPairs pairs;
    std::vector<ContactEvent> events;
    std::vector<BodyId> moved; // dynamic bodies awake in the last step
    std::vector<int> overlapFound; // shape slots an overlap query met, a buffer kept between queries

    explicit Impl(Settings s) : settings(s) {
        world.setGravity(bt(settings.gravity));
        // Set before any object is added, so that no pair is made without the same-body rule.
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    ~Impl() {
        // Bullet's world walks its objects when it goes: take them all out first.
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    // ---- bodies ---------------------------------------------------------------------

    btTransform bodyTransform(const Body3D& b, const BodyPose& p) const { return bt(p) * translation(b.centerOfMass); }
    // Undoes bodyTransform. With the centre of mass at (0, 1, 0), an unrotated body posed at
    // height 5 has its rigid body at height 6, and this gives 5 back.
    BodyPose bodyPoseOf(const Body3D& b) const {
        const btTransform& t = b.rigid->getWorldTransform();
        return pose(t * translation(-b.centerOfMass));
    }

    // Does nothing when the body is already out, so callers need not check first.
    void removeBodyFromWorld(Body3D& b) {
        if (!b.inWorld) return;
        world.removeRigidBody(b.rigid.get());
        b.inWorld = false;
    }

    // Does nothing for a disabled body or one already in the world, so it can follow any change.
    void addBodyToWorld(Body3D& b) {
        if (b.inWorld || !b.enabled) return;
        // A body without solid shapes is still simulated, but mask 0 keeps it from meeting
        // anything. The mask is fixed on adding, so a body that gains its first solid shape must
        // be taken out and added again, as rebuildBody does.
        const int mask = b.solid.empty() ? 0 : maskOf(b.type);
        world.addRigidBody(b.rigid.get(), groupOf(b.type), mask);
        b.inWorld = true;
    }

    // Gravity is given as an acceleration for this one body; Bullet multiplies it by the mass, so
    // a later change of mass does not change how fast the body falls.
    void applyGravity(Body3D& b) {
        b.rigid->setGravity(b.useGravity && b.type == BodyType::Dynamic ? bt(settings.gravity) : btVector3(0, 0, 0));
    }

    void applyFactors(Body3D& b) {
        b.rigid->setLinearFactor(bt(linearFactors(b.constraints)));
        b.rigid->setAngularFactor(bt(angularFactors(b.constraints)));
    }

    // Picks the inertia by kind of shape: a fixed ball when there is none, the bounding box for a
    // triangle mesh, and Bullet's own result for the rest. It needs the solid list and the
    // collision shape to be up to date.
    btVector3 localInertia(const Body3D& b) const {
        const btCollisionShape* shape = b.rigid->getCollisionShape();
        btVector3 inertia(0, 0, 0);
        if (b.solid.empty()) {
            // A body without shapes turns like a ball of half a unit.
            const float i = 0.1f * b.mass;
            // A solid ball has 2/5 of mass times radius squared, which is 0.1 times the mass for a
            // radius of 0.5. Bullet takes zero inertia as impossible to turn, so without this a
            // torque would do nothing.
            return {i, i, i};
        }
        if (shape->isConcave()) {
            // Bullet has no inertia for triangle meshes: use their bounding box.
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 s = hi - lo;
            // The box formula: with mass 12 and size (2, 1, 3) the factor is 1, which gives 1 + 9
            // = 10 about x, 4 + 9 = 13 about y and 4 + 1 = 5 about z.
            const float k = b.mass / 12.0f;
            return {k * (s.y() * s.y() + s.z() * s.z()), k * (s.x() * s.x() + s.z() * s.z()),
                    k * (s.x() * s.x() + s.y() * s.y())};
        }
        shape->calculateLocalInertia(b.mass, inertia);
        return inertia;
    }

    // Mass 0 is Bullet's way of saying that forces and contacts cannot move an object, so
    // kinematic and static bodies get it whatever their stored mass.
    void applyMassProperties(Body3D& b) {
        if (b.type == BodyType::Dynamic)
            b.rigid->setMassProps(b.mass, localInertia(b));
        else
            b.rigid->setMassProps(0, btVector3(0, 0, 0));
        applyFactors(b); // the per-axis inverse mass carries the freeze factors
        // The inverse inertia in world axes depends on the rotation and is not refreshed by
        // setting the mass; applyPending reads it before Bullet's step would bring it up to date.
        b.rigid->updateInertiaTensor();
    }

    // Brings flags, activation, velocity, mass and gravity in line with the type. It expects the
    // body to be out of the world, as the group and mask are chosen on adding.
    void applyBodyType(Body3D& b) {
        // Both type bits are cleared first, or the former type would stay set beside the new one.
        int flags = b.rigid->getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (b.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
        b.rigid->setCollisionFlags(flags);
        // Kinematic bodies stay active even when sleep is allowed, so that their moves are picked
        // up and their triggers follow.
        const bool neverSleeps = b.type == BodyType::Kinematic || !settings.allowSleep;
        // The forced call is needed because Bullet's plain setter does not leave
        // DISABLE_DEACTIVATION once it is set.
        b.rigid->forceActivationState(neverSleeps ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        if (b.type != BodyType::Dynamic) {
            b.rigid->setLinearVelocity(btVector3(0, 0, 0));
            b.rigid->setAngularVelocity(btVector3(0, 0, 0));
        }
        applyMassProperties(b);
        applyGravity(b);
    }

    // Averages the shape centres weighted by volume, as if all had the same density: volume 1 at x
    // = 0 and volume 3 at x = 4 give 12 / 4 = 3. It reads the solid list, which must be filled
    // first. Without any volume the body's origin is used.
    Vec3 automaticCenterOfMass(const Body3D& b) const {
        Vec3 sum(0);
        float volume = 0;
        for (uint32_t index : b.solid) {
            const Shape3D& s = shapes[index];
            const btTransform local = bt(s.desc.pose) * s.built.centerOffset();
            sum += vec(local.getOrigin()) * s.built.volume();
            volume += s.built.volume();
        }
        return volume > 0 ? sum / volume : Vec3(0);
    }

    // A shape whose geometry gave no Bullet shape is left out like a disabled one or a trigger.
    bool isSolid(const Shape3D& s) const { return s.desc.enabled && !s.desc.trigger && s.built; }

    // Rebuilds the body's collision shape from its solid shapes, keeping its pose.
    void rebuildBody(Body3D& b) {
        // Read before the centre of mass changes, because the conversion uses it. If the centre
        // goes from 0 to (0, 1, 0), the rigid body moves up by 1 while the body's pose stays put.
        const BodyPose current = bodyPoseOf(b);
        removeBodyFromWorld(b);

        b.solid.clear();
        for (uint32_t index : b.shapes)
            if (isSolid(shapes[index])) b.solid.push_back(index);
        // Must come after the solid list is refilled and before isCentered and childTransform,
        // which both measure from this centre.
        b.centerOfMass = b.explicitCenterOfMass.value_or(automaticCenterOfMass(b));

        std::unique_ptr<btCompoundShape> compound;
        btCollisionShape* shape = b.empty.get();
        // A lone shape that sits exactly at the centre of mass is used directly, which saves the
        // compound; one that is shifted or turned needs a child transform.
        if (b.solid.size() == 1 && isCentered(b, shapes[b.solid[0]])) {
            shape = shapes[b.solid[0]].built.shape();
        } else if (!b.solid.empty()) {
            compound = std::make_unique<btCompoundShape>(true, int(b.solid.size()));
            // Children are added in the order of the solid list, so that shapeAt can take Bullet's
            // child index as an index into that list.
            for (uint32_t index : b.solid) {
                const Shape3D& s = shapes[index];
                compound->addChildShape(childTransform(b, s), s.built.shape());
            }
            shape = compound.get();
        }
        b.rigid->setCollisionShape(shape);
        // A Bullet object has a single friction and bounciness, so the first solid shape decides
        // for the whole body.
        applySurface(*b.rigid, b.solid.empty() ? PhysicsSurface{} : shapes[b.solid[0]].desc.surface);
        // The object names its shape when it has exactly one, like a shape's own object does.
        b.rigid->setUserIndex2(shape == b.empty.get() || compound ? -1 : int(b.solid[0]));
        // The former compound is freed by this assignment, which is why it comes after the rigid
        // body has been given its new shape.
        b.compound = std::move(compound);
        b.rigid->setWorldTransform(bodyTransform(b, current));
        // Bullet derives a kinematic body's velocity from the difference between these two
        // transforms; making them equal keeps a new centre of mass from looking like motion.
        b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
        // Comes after the shape and transform are set, as the inertia is computed from the one and
        // turned into world axes with the other.
        applyMassProperties(b);
        addBodyToWorld(b);
        syncTriggers(b);
    }

    static void applySurface(btCollisionObject& o, const PhysicsSurface& surface) {
        o.setFriction(surface.friction);
        o.setRestitution(surface.bounciness);
    }

    // Takes the Bullet shape's frame to the rigid body's frame: first the shape's own centre
    // offset, then its pose on the body, then the shift to the centre of mass. A shape at (2, 0,
    // 0) without offset, on a body with its centre at (0.5, 0, 0), lands at (1.5, 0, 0).
    btTransform childTransform(const Body3D& b, const Shape3D& s) const {
        return translation(-b.centerOfMass) * bt(s.desc.pose) * s.built.centerOffset();
    }

    bool isCentered(const Body3D& b, const Shape3D& s) const {
        const btTransform t = childTransform(b, s);
        // The squared length allows an offset of about 1e-6 units. The absolute value is taken
        // because a quaternion and its negative are the same rotation, so w near -1 is unturned as
        // well.
        return t.getOrigin().length2() < 1e-12f && std::abs(t.getRotation().getW()) > 1 - 1e-7f;
    }

    // ---- shapes ---------------------------------------------------------------------

    Body3D* ownerOf(const Shape3D& s) { return bodies.get(s.desc.body); }

    // A shape's own object: static shapes and triggers.
    bool needsObject(const Shape3D& s) const { return !bodies.get(s.desc.body) || s.desc.trigger; }

    // For a shape on a body this follows the simulated rigid body; otherwise the pose is already
    // in world space. The result is the Bullet shape's frame, with the centre offset still in it.
    btTransform shapeWorldTransform(const Shape3D& s) const {
        if (const Body3D* b = bodies.get(s.desc.body)) return b->rigid->getWorldTransform() * childTransform(*b, s);
        return bt(s.desc.pose) * s.built.centerOffset();
    }

    // Bodies resting on a shape that goes away wake up, or they would sleep on in the air.
    void removeObject(Shape3D& s) {
        if (s.object && s.objectInWorld) {
            // Has to happen before the removal, which throws away the contact manifolds that tell
            // who is touching.
            wakeTouching(*s.object);
            world.removeCollisionObject(s.object.get());
        }
        s.objectInWorld = false;
    }

    // Looks through the current manifolds for the object on either side and wakes the other one.
    // Bullet ignores an unforced activate on static and kinematic objects, so dynamic ones are
    // what wakes.
    void wakeTouching(const btCollisionObject& gone) {
        for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
            btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            if (m.getBody0() == &gone) const_cast<btCollisionObject*>(m.getBody1())->activate();
            if (m.getBody1() == &gone) const_cast<btCollisionObject*>(m.getBody0())->activate();
        }
    }

    // Puts the shape's own object (if it needs one) into the world where it belongs.
    void placeObject(uint32_t index) {
        Shape3D& s = shapes[index];
        // Taken out first in any case, since flags, group and bounds are read when an object is
        // added; the code below then starts from one known state.
        removeObject(s);
        // A solid shape on a body is part of the rigid body and gives up its own object, for
        // instance after it stops being a trigger.
        if (!needsObject(s) || !s.built) {
            s.object.reset();
            return;
        }
        if (!s.object) s.object = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *s.object;
        const Body3D* b = bodies.get(s.desc.body);
        // The trigger of a dynamic body is given the kinematic flag below: Bullet must not
        // simulate it, as syncTriggers carries it along.
        const BodyType type = b ? b->type : BodyType::Static;
        int flags =
            type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
        // Contacts are still found and can become events, but they push nothing.
        if (s.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o.setCollisionFlags(flags);
        o.setCollisionShape(s.built.shape());
        applySurface(o, s.desc.surface);
        o.setWorldTransform(shapeWorldTransform(s));
        // Static shapes count as asleep, so Bullet skips them against sleeping bodies; a trigger
        // carried by a body is always awake, as it follows its body.
        o.forceActivationState(type == BodyType::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        // The body's slot is what PairFilter compares, so a trigger does not meet the body that
        // carries it.
        o.setUserIndex(b ? int(s.desc.body.index) : -1);
        // Lets shapeAt name the shape without asking a body.
        o.setUserIndex2(int(index));
        // A shape that is off, or whose body is off, keeps its prepared object outside the world,
        // where neither the step nor a query meets it.
        const bool live = s.desc.enabled && (!b || b->enabled);
        if (!live) return;
        // The group follows the owner's type, so a trigger on a static body does not meet static
        // shapes, just as the body itself would not.
        world.addCollisionObject(&o, groupOf(type), maskOf(type));
        s.objectInWorld = true;
    }

    // Moves the triggers of a body to where the body is now. Solid shapes have no object and are
    // passed over.
    void syncTriggers(const Body3D& b) {
        if (b.triggerCount == 0) return;
        for (uint32_t index : b.shapes) {
            Shape3D& s = shapes[index];
            if (!s.object || !s.objectInWorld) continue;
            s.object->setWorldTransform(shapeWorldTransform(s));
            // The bounds are refreshed right away, so that queries made before the next step find
            // the trigger at its new place.
            world.updateSingleAabb(s.object.get());
        }
    }

    // Disabled triggers count too; syncTriggers skips them one by one.
    void countTriggers(Body3D& b) {
        b.triggerCount =
            int(std::count_if(b.shapes.begin(), b.shapes.end(), [&](uint32_t i) { return shapes[i].desc.trigger; }));
    }

    // After any change to a shape: its own object and its body follow.
    void refreshShape(uint32_t index) {
        // This may place a trigger with the body's old centre of mass; the rebuild below ends with
        // syncTriggers, which places it again with the new one.
        placeObject(index);
        if (Body3D* b = ownerOf(shapes[index])) {
            // Counted before the rebuild, because the syncTriggers at its end returns early on a
            // count of 0.
            countTriggers(*b);
            rebuildBody(*b);
        }
    }

    // Takes the shape off its body and rebuilds the body without it, after which the rigid body no
    // longer points at the shape. The shape's own object is not touched: the caller must place it
    // anew or erase the shape.
    void detachFromBody(uint32_t index) {
        Shape3D& s = shapes[index];
        // The owner is looked up while the shape still names it; the next line clears the id.
        Body3D* b = ownerOf(s);
        s.desc.body = {};
        if (!b) return;
        std::erase(b->shapes, index);
        countTriggers(*b);
        rebuildBody(*b);
    }

    // Called when a shape is destroyed, disabled, moved to another body or switched between solid
    // and trigger, so that a later contact counts as a new entry.
    void leaveContacts(uint32_t index) { pairs.forget(index); }

    // ---- stepping -------------------------------------------------------------------

    // Impulses and velocity changes act when the step starts, on whatever velocity the
    // body has then (a velocity set to zero after them does not cancel them).
    static void applyPending(Body3D& b) {
        btRigidBody& r = *b.rigid;
        const Vec3 lf = linearFactors(b.constraints), af = angularFactors(b.constraints);
        // The torque impulse times the inverse inertia in world axes is the change in angular
        // velocity.
        const Vec3 torqueTurn = vec(r.getInvInertiaTensorWorld() * bt(b.pendingTorqueImpulse));
        // With mass 2, an impulse of 4 and a velocity change of 1 along x add 1 + 4 / 2 = 3.
        // Frozen axes are multiplied by 0. The division relies on setMass accepting positive
        // values only.
        r.setLinearVelocity(r.getLinearVelocity() + bt((b.pendingVelocity + b.pendingImpulse / b.mass) * lf));
        r.setAngularVelocity(r.getAngularVelocity() + bt((b.pendingAngularVelocity + torqueTurn) * af));
        // Cleared, or the same push would act again in the next step.
        b.pendingVelocity = b.pendingAngularVelocity = b.pendingImpulse = b.pendingTorqueImpulse = Vec3(0);
        b.pending = false;
        // Woken here so that the activity check in beforeStep lets drag and the spin limit act in
        // this same step.
        r.activate(true);
    }

    // Order matters: pending pushes come first, then drag, then the spin limit, so an impulse is
    // already damped and limited in the step that applies it.
    static void beforeStep(Body3D& b, float dt) {
        // For a disabled body the pending amounts are kept, and they act in the first step after
        // it is enabled again.
        if (b.type != BodyType::Dynamic || !b.inWorld) return;
        if (b.pending) applyPending(b);
        btRigidBody& r = *b.rigid;
        if (!r.isActive()) return;
        // Dividing keeps the direction for any amount of drag. With dt 0.02 and drag 5, a speed of
        // 11 becomes 10; with drag 100 it is divided by 3, where a factor of 1 - dt * drag would
        // be -1 and turn the body round.
        r.setLinearVelocity(r.getLinearVelocity() / (1.0f + dt * b.drag));
        const Vec3 w = vec(r.getAngularVelocity()) / (1.0f + dt * b.angularDrag);
        r.setAngularVelocity(bt(clampLength(w, b.maxAngularVelocity)));
    }

    // Kinematic bodies get past the activity check so that their triggers follow, but only dynamic
    // ones enter the moved list.
    void afterStep(BodyId id, Body3D& b) {
        if (!b.inWorld || !b.rigid->isActive()) return;
        if (b.type == BodyType::Dynamic) {
            // Limited a second time, because contacts solved during the step can add spin.
            b.rigid->setAngularVelocity(bt(clampLength(vec(b.rigid->getAngularVelocity()), b.maxAngularVelocity)));
            moved.push_back(id);
        }
        syncTriggers(b);
    }

    // The shape slot behind an object and, for a compound body, a child index. An object
    // with a single shape (its own, or a body's only one) carries its slot.
    int shapeAt(const btCollisionObject* o, int child) const {
        if (o->getUserIndex2() >= 0) return o->getUserIndex2();
        const Body3D* b = bodies.atIndex(uint32_t(o->getUserIndex()));
        // A body without solid shapes has nothing to name; callers treat -1 as no shape.
        if (!b || b->solid.empty()) return -1;
        // A triangle index can stand in for the child of a mesh inside a compound: fall
        // back to the first child rather than read out of range.
        if (b->compound && child >= 0 && size_t(child) < b->solid.size()) return int(b->solid[size_t(child)]);
        return int(b->solid[0]);
    }

    // A pair counts as touching once a point reaches zero distance, and goes on touching for
    // as long as its manifold keeps points (within Bullet's small breaking distance).
    void notePair(int a, int b, const btManifoldPoint& p) {
        if (a < 0 || b < 0) return;
        const uint64_t key = TouchingPairs::key(uint32_t(a), uint32_t(b));
        // The order of the tests carries the rule. A pair already in contact is kept whatever its
        // distance and yields nothing; a new one needs distance 0 or less. At 0.01 a new pair is
        // passed over, at -0.01 it is recorded and becomes an event.
        if (pairs.keep(key) || p.getDistance() > 0 || !pairs.touch(key)) return;
        const Shape3D& sa = shapes[uint32_t(a)];
        const Shape3D& sb = shapes[uint32_t(b)];
        // The point lies halfway between the two surfaces. The normal is Bullet's normal on b,
        // which points from b towards a.
        events.push_back({shapes.idAt(uint32_t(a)), shapes.idAt(uint32_t(b)), sa.desc.trigger || sb.desc.trigger,
                          vec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f), vec(p.m_normalWorldOnB)});
    }

    // The smallest distance is the deepest point. If even that one is above zero, no point of the
    // manifold has reached contact, so testing it alone is enough. The manifold must have at least
    // one point.
    static const btManifoldPoint& deepest(const btPersistentManifold& m) {
        int best = 0;
        for (int i = 1; i < m.getNumContacts(); ++i)
            if (m.getContactPoint(i).getDistance() < m.getContactPoint(best).getDistance()) best = i;
        return m.getContactPoint(best);
    }

    void collectContacts() {
        events.clear();
        for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            // A manifold exists as soon as two bounding boxes overlap; without points the shapes
            // are not in contact.
            if (m.getNumContacts() == 0) continue;
            const btCollisionObject* a = m.getBody0();
            const btCollisionObject* b = m.getBody1();
            // One shape on each side (the common case) names itself in the object.
            const int shapeA = a->getUserIndex2(), shapeB = b->getUserIndex2();
            if (shapeA >= 0 && shapeB >= 0) {
                // Asking keep first saves the search for the deepest point for pairs that go on
                // touching, such as a box at rest.
                if (!pairs.keep(TouchingPairs::key(uint32_t(shapeA), uint32_t(shapeB))))
                    notePair(shapeA, shapeB, deepest(m));
                continue;
            }
            // With a compound the points of one manifold can belong to different children, so each
            // point is resolved by itself. Further points of a pair that has just been recorded
            // produce no second event.
            for (int k = 0; k < m.getNumContacts(); ++k) {
                const btManifoldPoint& p = m.getContactPoint(k);
                notePair(shapeAt(a, p.m_index0), shapeAt(b, p.m_index1), p);
            }
        }
        // Runs after all manifolds have been seen, since keep and touch are what mark a pair as
        // still in contact in this step.
        pairs.endStep();
    }

    // ---- queries --------------------------------------------------------------------

    // A ray "without limit" ends where it leaves everything in the world.
    float usableRayLength(Vec3 origin, Vec3 direction, float maxDistance) const {
        // The world's bounds, widened by 1 unit on each side, decide where the ray may stop. With
        // an exit at 40, a limit of 1000 becomes 40 and a limit of 10 stays 10. A hit distance is
        // a fraction of this length, so a shorter ray gives a more exact distance. A ray that
        // misses the bounds gives -1.
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        const float exit = rayExitDistance(origin, direction, vec(lo) - Vec3(1), vec(hi) + Vec3(1));
        return exit < 0 ? -1 : std::min(maxDistance, exit);
    }

    int shapeOfWrapper(const btCollisionObjectWrapper* w) const {
        // Wrappers nest from the object down to the part that was hit. The loop climbs to the one
        // just below the root, whose index is the child of the body's compound: root, child 2,
        // triangle 7 ends at 2. A wrapper without a parent has no child index, and -1 is passed
        // on.
        const btCollisionObjectWrapper* child = w;
        while (child->m_parent && child->m_parent->m_parent) child = child->m_parent;
        return shapeAt(child->getCollisionObject(), child->m_parent ? child->m_index : -1);
    }

    // The nearest hit along a ray, shape by shape (a compound body answers per child).
    struct NearestShapeRay : btCollisionWorld::RayResultCallback {
        const Impl& impl;
        uint32_t layerMask;
        int shape = -1;
        btVector3 normal;

        NearestShapeRay(const Impl& i, uint32_t mask) : impl(i), layerMask(mask) {
            // Bullet tests a ray with the same two-way masks as objects, so a body added with mask
            // 0 is not offered.
            m_collisionFilterGroup = kGroupQuery;
            m_collisionFilterMask = kAllGroups;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // Bullet reports the child of a compound in the triangle index. For a plain mesh that
            // number is a real triangle, so it is used for compounds alone.
            const bool compound = r.m_collisionObject->getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE;
            const int child = compound && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            const int found = impl.shapeAt(r.m_collisionObject, child);
            // Returning the fraction unchanged makes the ray pass through a shape outside the
            // mask, and shapes behind it can still be hit.
            if (found < 0 || !PhysicsLayers::inMask(impl.shapes[uint32_t(found)].desc.layer, layerMask))
                return m_closestHitFraction;
            shape = found;
            // Bullet cuts the rest of the search at this fraction, so a later result that gets
            // here is nearer and may simply overwrite the earlier one.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    };

    struct OverlapCollector : btCollisionWorld::ContactResultCallback {
        const Impl& impl;
        const btCollisionObject* probe;
        uint32_t layerMask;
        std::vector<int>& found;

        OverlapCollector(const Impl& i, const btCollisionObject* p, uint32_t mask, std::vector<int>& into)
            : impl(i), probe(p), layerMask(mask), found(into) {
            // The buffer is shared between queries and still holds the slots of the last one.
            found.clear();
            m_collisionFilterGroup = kGroupQuery;
            m_collisionFilterMask = kAllGroups;
        }

        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet also reports points of shapes that are close but still apart; these are not
            // overlaps. The value returned from here has no effect on the test.
            if (cp.getDistance() > 0) return 0;
            // Bullet may pass the probe on either side, so the other side has to be picked by
            // comparing.
            const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
            const int shape = impl.shapeOfWrapper(other);
            if (shape < 0 || !PhysicsLayers::inMask(impl.shapes[uint32_t(shape)].desc.layer, layerMask)) return 0;
            // One shape can give several points, for instance the corners of a box, but is listed
            // once.
            if (std::find(found.begin(), found.end(), shape) == found.end()) found.push_back(shape);
            return 0;
        }
    };
};

// ---- public: world ----------------------------------------------------------------------

PhysicsWorld3D::PhysicsWorld3D() : PhysicsWorld3D(Settings{}) {}
PhysicsWorld3D::PhysicsWorld3D(Settings settings) : impl_(std::make_unique<Impl>(settings)) {}
PhysicsWorld3D::~PhysicsWorld3D() = default;

std::span<const ContactEvent> PhysicsWorld3D::step(float dt) {
    Impl& m = *impl_;
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(dt > 0) || !std::isfinite(dt)) {
        logLine("physics: step length must be a positive number; the step is skipped");
        // A skipped step has no entries; the list of moved bodies stays that of the last real
        // step.
        m.events.clear();
        return {};
    }
    m.bodies.forEach([&](BodyId, Body3D& b) { m.beforeStep(b, dt); });
    // With 0 substeps Bullet simulates exactly one step of length dt, with no time left over and
    // no interpolated poses, so the poses read afterwards are the simulated ones.
    m.world.stepSimulation(dt, 0);
    m.moved.clear();
    m.bodies.forEach([&](BodyId id, Body3D& b) { m.afterStep(id, b); });
    m.collectContacts();
    // A view of the stored list, which the next call clears and fills again.
    return m.events;
}

std::span<const BodyId> PhysicsWorld3D::movedBodies() const { return impl_->moved; }

void PhysicsWorld3D::setAllowSleep(bool allow) {
    Impl& m = *impl_;
    m.settings.allowSleep = allow;
    m.bodies.forEach([&](BodyId, Body3D& b) {
        // Both states are active ones, so sleeping bodies wake either way. Kinematic bodies are
        // left out because they must stay awake even when sleep is allowed.
        if (b.type == BodyType::Dynamic) b.rigid->forceActivationState(allow ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    });
}

// ---- public: bodies ---------------------------------------------------------------------

BodyId PhysicsWorld3D::createBody(BodyType type, BodyPose pose, uint64_t userData) {
    Impl& m = *impl_;
    Body3D b;
    b.empty = std::make_unique<btEmptyShape>();
    // No motion state is given: the server reads and writes the transform of the rigid body
    // itself. The inertia is left out here, as applyBodyType sets it below.
    b.rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, b.empty.get()));
    // Without this flag, adding the body to the world would overwrite its own gravity and undo
    // setUseGravity.
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setDamping(0, 0); // drag is applied by the server, for any amount
    b.rigid->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // The pose can be used as it is, since a new body's centre of mass is still at its origin.
    b.rigid->setWorldTransform(bt(pose));
    b.rigid->setInterpolationWorldTransform(bt(pose));
    b.type = type;
    b.userData = userData;
    const BodyId id = m.bodies.insert(std::move(b));
    // The rest works on the stored body, as the local one has been moved from. The rigid body and
    // the empty shape are on the heap, so the pointer between them survives the move.
    Body3D& stored = m.bodies[id.index];
    // Must be set before the body enters the world, because PairFilter reads it there.
    stored.rigid->setUserIndex(int(id.index));
    m.applyBodyType(stored);
    m.addBodyToWorld(stored);
    return id;
}

void PhysicsWorld3D::destroyBody(BodyId id) {
    Impl& m = *impl_;
    Body3D* b = m.bodies.get(id);
    if (!b) return;
    const btTransform t = b->rigid->getWorldTransform();
    for (uint32_t index : std::vector<uint32_t>(b->shapes)) {
        Shape3D& s = m.shapes[index];
        // The first two factors give the Bullet shape's place in the world; undoing the centre
        // offset turns that into the pose as a caller would describe it.
        const BodyPose world = pose(t * m.childTransform(*b, s) * s.built.centerOffset().inverse());
        // Cleared before placeObject runs, which then sees a shape without a body and gives it a
        // static object of its own.
        s.desc.body = {};
        s.desc.pose = world;
        m.leaveContacts(index);
        m.placeObject(index);
    }
    m.removeBodyFromWorld(*b);
    m.bodies.erase(id);
}

bool PhysicsWorld3D::valid(BodyId id) const { return impl_->bodies.get(id) != nullptr; }

uint64_t PhysicsWorld3D::bodyUserData(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->userData : 0;
}

void PhysicsWorld3D::setBodyEnabled(BodyId id, bool enabled) {
    Impl& m = *impl_;
    Body3D* b = m.bodies.get(id);
    if (!b || b->enabled == enabled) return;
    // Set first, because addBodyToWorld and placeObject both read it.
    b->enabled = enabled;
    if (enabled)
        m.addBodyToWorld(*b);
    else
        m.removeBodyFromWorld(*b);
    for (uint32_t index : b->shapes) {
        // Forgotten on the way out, so that contacts found after enabling count as entries again.
        if (!enabled) m.leaveContacts(index);
        m.placeObject(index);
    }
}

bool PhysicsWorld3D::bodyEnabled(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b && b->enabled;
}

BodyType PhysicsWorld3D::bodyType(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->type : BodyType::Static;
}

void PhysicsWorld3D::setBodyType(BodyId id, BodyType type) {
    Impl& m = *impl_;
    Body3D* b = m.bodies.get(id);
    if (!b || b->type == type) return;
    const bool inWorld = b->inWorld;
    // Bullet settles the group, the mask and its list of moving bodies on adding, so the type is
    // changed while the body is outside.
    m.removeBodyFromWorld(*b);
    b->type = type;
    m.applyBodyType(*b);
    if (inWorld) m.addBodyToWorld(*b);
    // Triggers take their flags, group and activation from the body's type and have to be placed
    // again.
    for (uint32_t index : b->shapes) m.placeObject(index);
}

BodyPose PhysicsWorld3D::bodyPose(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? impl_->bodyPoseOf(*b) : BodyPose{};
}

void PhysicsWorld3D::setBodyPose(BodyId id, BodyPose p) {
    Impl& m = *impl_;
    Body3D* b = m.bodies.get(id);
    if (!b) return;
    // Checked before anything is written, so a refused move leaves the body untouched.
    if (!finite(p.position)) {
        logLine("physics: body position is not a number; the move is ignored");
        return;
    }
    const btTransform t = m.bodyTransform(*b, p);
    b->rigid->setWorldTransform(t);
    // A kinematic body keeps its previous pose here, so the step can push with the motion.
    if (b->type != BodyType::Kinematic) b->rigid->setInterpolationWorldTransform(t);
    // A sleeping body moved into the air would otherwise hang there.
    if (b->type == BodyType::Dynamic) b->rigid->activate(true);
    // Brings the bounds up to date for queries made before the next step.
    if (b->inWorld) m.world.updateSingleAabb(b->rigid.get());
    m.syncTriggers(*b);
}

float PhysicsWorld3D::mass(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->mass : 0;
}

void PhysicsWorld3D::setMass(BodyId id, float mass) {
    Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    // The negated comparison refuses NaN as well; applyPending divides by this value.
    if (!(mass > 0) || !std::isfinite(mass)) {
        logLine("physics: body mass must be a positive number; the mass is kept");
        return;
    }
    b->mass = mass;
    // On a kinematic or static body the new mass is only stored, and Bullet goes on seeing 0.
    impl_->applyMassProperties(*b);
}

float PhysicsWorld3D::drag(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->drag : 0;
}

void PhysicsWorld3D::setDrag(BodyId id, float drag) {
    if (Body3D* b = impl_->bodies.get(id)) b->drag = dragAmount(drag);
}

float PhysicsWorld3D::angularDrag(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->angularDrag : 0;
}

void PhysicsWorld3D::setAngularDrag(BodyId id, float drag) {
    if (Body3D* b = impl_->bodies.get(id)) b->angularDrag = dragAmount(drag);
}

bool PhysicsWorld3D::useGravity(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b && b->useGravity;
}

void PhysicsWorld3D::setUseGravity(BodyId id, bool on) {
    Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    b->useGravity = on;
    impl_->applyGravity(*b);
    // A resting body has to wake to start falling or floating.
    b->rigid->activate(true);
}

RigidbodyConstraints PhysicsWorld3D::constraints(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->constraints : RigidbodyConstraints::None;
}

void PhysicsWorld3D::setConstraints(BodyId id, RigidbodyConstraints constraints) {
    Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    b->constraints = constraints;
    impl_->applyFactors(*b);
    // Frozen axes stop at once, not after the next contact.
    b->rigid->setLinearVelocity(b->rigid->getLinearVelocity() * bt(linearFactors(constraints)));
    b->rigid->setAngularVelocity(b->rigid->getAngularVelocity() * bt(angularFactors(constraints)));
}

float PhysicsWorld3D::maxAngularVelocity(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->maxAngularVelocity : 0;
}

void PhysicsWorld3D::setMaxAngularVelocity(BodyId id, float radiansPerSecond) {
    Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    // Refuses NaN and negative values but lets infinity through, which clampLength treats as no
    // limit. A spin that is already faster is cut at the next step, not here.
    if (!(radiansPerSecond >= 0)) {
        logLine("physics: maximum angular velocity must be zero or more; the value is kept");
        return;
    }
    b->maxAngularVelocity = radiansPerSecond;
}

Vec3 PhysicsWorld3D::centerOfMass(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? b->centerOfMass : Vec3(0);
}

void PhysicsWorld3D::setCenterOfMass(BodyId id, Vec3 local) {
    Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    if (!finite(local)) {
        logLine("physics: centre of mass is not a number; it is kept");
        return;
    }
    b->explicitCenterOfMass = local;
    // The children are placed relative to the centre of mass, so moving it means building the
    // collision shape again; the body's pose does not change.
    impl_->rebuildBody(*b);
}

void PhysicsWorld3D::resetCenterOfMass(BodyId id) {
    Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    b->explicitCenterOfMass.reset();
    impl_->rebuildBody(*b);
}

// The velocity of the centre of mass. Impulses and velocity changes that still wait for the step
// are not in it.
Vec3 PhysicsWorld3D::velocity(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? vec(b->rigid->getLinearVelocity()) : Vec3(0);
}

void PhysicsWorld3D::setVelocity(BodyId id, Vec3 v) {
    Body3D* b = impl_->bodies.get(id);
    // Only dynamic bodies take a velocity here. Values that are not finite are dropped without a
    // log line.
    if (!b || b->type != BodyType::Dynamic || !finite(v)) return;
    b->rigid->setLinearVelocity(bt(v * linearFactors(b->constraints)));
    b->rigid->activate(true);
}

Vec3 PhysicsWorld3D::angularVelocity(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b ? vec(b->rigid->getAngularVelocity()) : Vec3(0);
}

void PhysicsWorld3D::setAngularVelocity(BodyId id, Vec3 w) {
    Body3D* b = impl_->bodies.get(id);
    if (!b || b->type != BodyType::Dynamic || !finite(w)) return;
    // Frozen axes go first, so they do not use up the limit: (3, 4, 0) with y frozen and limit 4
    // stays at 3 about x, while limiting first would leave 2.4.
    b->rigid->setAngularVelocity(bt(clampLength(w * angularFactors(b->constraints), b->maxAngularVelocity)));
    b->rigid->activate(true);
}

// Forces and accelerations gather in Bullet's own sum until the step. Impulses and velocity
// changes gather in the body and are applied by beforeStep.
void PhysicsWorld3D::addForce(BodyId id, Vec3 force, ForceMode mode) {
    Body3D* b = impl_->bodies.get(id);
    if (!b || b->type != BodyType::Dynamic || !finite(force)) return;
    switch (mode) {
    case ForceMode::Force:
        b->rigid->applyCentralForce(bt(force));
        break;
    case ForceMode::Acceleration:
        // Bullet divides by the mass, so it is multiplied in first: an acceleration of 2 on mass 3
        // is a force of 6.
        b->rigid->applyCentralForce(bt(force * b->mass));
        break;
    case ForceMode::Impulse:
        b->pendingImpulse += force, b->pending = true;
        break;
    case ForceMode::VelocityChange:
        b->pendingVelocity += force, b->pending = true;
        break;
    }
    b->rigid->activate(true);
}

void PhysicsWorld3D::addTorque(BodyId id, Vec3 torque, ForceMode mode) {
    Body3D* b = impl_->bodies.get(id);
    if (!b || b->type != BodyType::Dynamic || !finite(torque)) return;
    switch (mode) {
    case ForceMode::Force:
        b->rigid->applyTorque(bt(torque));
        break;
    case ForceMode::Acceleration: {
        // Bullet divides by the world inertia; multiply by it so that only the acceleration remains.
        const btMatrix3x3 basis = b->rigid->getWorldTransform().getBasis();
        // The inertia is known per axis of the rigid body, so the vector is turned into that frame
        // (the transpose of a rotation is its inverse), multiplied and turned back. With inertia 2
        // about local x, an acceleration of 3 about it becomes a torque of 6.
        const btVector3 local = basis.transpose() * bt(torque);
        b->rigid->applyTorque(basis * (local * b->rigid->getLocalInertia()));
        break;
    }
    case ForceMode::Impulse:
        b->pendingTorqueImpulse += torque, b->pending = true;
        break;
    case ForceMode::VelocityChange:
        b->pendingAngularVelocity += torque, b->pending = true;
        break;
    }
    b->rigid->activate(true);
}

void PhysicsWorld3D::addRelativeTorque(BodyId id, Vec3 torque, ForceMode mode) {
    const Body3D* b = impl_->bodies.get(id);
    if (!b) return;
    // Turns the vector from the body's axes into world axes; the check of type and values is left
    // to addTorque.
    addTorque(id, vec(b->rigid->getWorldTransform().getBasis() * bt(torque)), mode);
}

bool PhysicsWorld3D::isSleeping(BodyId id) const {
    const Body3D* b = impl_->bodies.get(id);
    return b && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld3D::wakeUp(BodyId id) {
    if (Body3D* b = impl_->bodies.get(id)) b->rigid->activate(true);
}

// ---- public: shapes ---------------------------------------------------------------------

ShapeId PhysicsWorld3D::createShape(const ShapeDesc& desc) {
    Impl& m = *impl_;
    Shape3D s;
    s.desc = desc;
    s.desc.surface = usableSurface(desc.surface);
    s.built = BulletShape::build(desc.geometry);
    // An id of none means a static shape and passes silently; an id that no longer names a body is
    // logged and handled as static too.
    if (desc.body && !m.bodies.get(desc.body)) {
        logLine("physics: shape placed on a body that does not exist; it is made static");
        s.desc.body = {};
    }
    // A layer is one bit of a 32-bit query mask, hence the range.
    if (desc.layer < 0 || desc.layer > 31) {
        logLine("physics: layer must be 0 to 31; using 0");
        s.desc.layer = 0;
    }
    const ShapeId id = m.shapes.insert(std::move(s));
    // Entered in the body's list before the refresh, since the rebuild collects its solid shapes
    // from that list.
    if (Body3D* b = m.bodies.get(desc.body)) b->shapes.push_back(id.index);
    m.refreshShape(id.index);
    return id;
}

void PhysicsWorld3D::destroyShape(ShapeId id) {
    Impl& m = *impl_;
    Shape3D* s = m.shapes.get(id);
    if (!s) return;
    // The order is needed for safe freeing: the object leaves the world and wakes what rests on
    // it, the body is rebuilt without the shape, and erasing the slot comes last.
    m.removeObject(*s);
    s->desc.enabled = false;
    m.detachFromBody(id.index);
    m.leaveContacts(id.index);
    m.shapes.erase(id);
}

bool PhysicsWorld3D::valid(ShapeId id) const { return impl_->shapes.get(id) != nullptr; }

const ShapeDesc* PhysicsWorld3D::shapeDesc(ShapeId id) const {
    const Shape3D* s = impl_->shapes.get(id);
    return s ? &s->desc : nullptr;
}

void PhysicsWorld3D::setShapeGeometry(ShapeId id, ShapeGeometry geometry) {
    Impl& m = *impl_;
    Shape3D* s = m.shapes.get(id);
    if (!s) return;
    // Nothing may point at the old Bullet shape when it goes: its object and its body let go first.
    const bool enabled = s->desc.enabled;
    m.removeObject(*s);
    s->desc.enabled = false;
    // As the shape is marked disabled for the moment, the rebuild leaves it out and the rigid body
    // stops pointing at the geometry about to be replaced.
    if (Body3D* b = m.ownerOf(*s)) m.rebuildBody(*b);
    s->desc.geometry = std::move(geometry);
    s->built = BulletShape::build(s->desc.geometry);
    // The caller's setting returns before the refresh, which puts the shape with its new geometry
    // back into object and body.
    s->desc.enabled = enabled;
    m.refreshShape(id.index);
}

void PhysicsWorld3D::setShapePlacement(ShapeId id, BodyId body, BodyPose p) {
    Impl& m = *impl_;
    if (!m.shapes.get(id)) return;
    if (body && !m.bodies.get(body)) {
        logLine("physics: shape placed on a body that does not exist; it is made static");
        body = {};
    }
    // Contacts are forgotten only when the body changes. Moving a shape on the same body keeps its
    // touching pairs, so no new entry is reported for them.
    if (m.shapes[id.index].desc.body != body) {
        m.detachFromBody(id.index);
        m.leaveContacts(id.index);
        if (Body3D* b = m.bodies.get(body)) b->shapes.push_back(id.index);
    }
    Shape3D& s = m.shapes[id.index];
    s.desc.body = body;
    s.desc.pose = p;
    m.refreshShape(id.index);
}

void PhysicsWorld3D::setShapePose(ShapeId id, BodyPose p) {
    Impl& m = *impl_;
    Shape3D* s = m.shapes.get(id);
    if (!s) return;
    if (!finite(p.position)) {
        logLine("physics: shape position is not a number; the move is ignored");
        return;
    }
    s->desc.pose = p;
    if (!m.bodies.get(s->desc.body) && s->object && s->objectInWorld) {
        // A static shape only moves: no need to rebuild anything.
        s->object->setWorldTransform(m.shapeWorldTransform(*s));
        // Keeps queries right between steps, as for a moved body.
        m.world.updateSingleAabb(s->object.get());
        return;
    }
    // On a body the pose can shift the centre of mass and the child transforms, so the body is
    // built again.
    m.refreshShape(id.index);
}

void PhysicsWorld3D::setShapeTrigger(ShapeId id, bool trigger) {
    Impl& m = *impl_;
    Shape3D* s = m.shapes.get(id);
    if (!s || s->desc.trigger == trigger) return;
    s->desc.trigger = trigger;
    // Forgotten so that a pair still in contact is reported once more, now with the new trigger
    // state.
    m.leaveContacts(id.index);
    m.refreshShape(id.index);
}

void PhysicsWorld3D::setShapeEnabled(ShapeId id, bool enabled) {
    Impl& m = *impl_;
    Shape3D* s = m.shapes.get(id);
    if (!s || s->desc.enabled == enabled) return;
    s->desc.enabled = enabled;
    if (!enabled) m.leaveContacts(id.index);
    m.refreshShape(id.index);
}

void PhysicsWorld3D::setShapeLayer(ShapeId id, int layer) {
    Shape3D* s = impl_->shapes.get(id);
    if (!s) return;
    if (layer < 0 || layer > 31) {
        logLine("physics: layer must be 0 to 31; the layer is kept");
        return;
    }
    // Layers are read by the queries at the moment of the test and play no part in collision, so
    // nothing needs rebuilding.
    s->desc.layer = layer;
}

void PhysicsWorld3D::setShapeSurface(ShapeId id, PhysicsSurface surface) {
    Impl& m = *impl_;
    Shape3D* s = m.shapes.get(id);
    // Compared in its adjusted form, as that is what is stored; an equal surface saves a rebuild.
    if (!s || s->desc.surface == usableSurface(surface)) return;
    s->desc.surface = usableSurface(surface);
    m.refreshShape(id.index);
}

BodyPose PhysicsWorld3D::shapeWorldPose(ShapeId id) const {
    const Shape3D* s = impl_->shapes.get(id);
    if (!s) return {};
    // The centre offset is taken out again, so the result is the frame of the described geometry
    // and not that of the Bullet shape.
    return pose(impl_->shapeWorldTransform(*s) * s->built.centerOffset().inverse());
}

// ---- public: queries --------------------------------------------------------------------

std::optional<ShapeRaycastHit> PhysicsWorld3D::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                       uint32_t layerMask) const {
    const Impl& m = *impl_;
    // A direction too short to be normalized gives no hit, and the negated comparison also refuses
    // a distance of NaN.
    if (!finite(origin) || !finite(direction) || glm::length(direction) < 1e-12f || !(maxDistance > 0)) return {};
    const Vec3 dir = glm::normalize(direction);
    const float length = m.usableRayLength(origin, dir, maxDistance);
    if (length <= 0) return {};
    Impl::NearestShapeRay ray(m, layerMask);
    const btVector3 from = bt(origin), to = bt(origin + dir * length);
    m.world.rayTest(from, to, ray);
    if (ray.shape < 0) return {};
    const Shape3D& s = m.shapes[uint32_t(ray.shape)];
    // The fraction refers to the shortened ray: 0.25 of a length of 40 is a distance of 10.
    const float distance = ray.m_closestHitFraction * length;
    return ShapeRaycastHit{m.shapes.idAt(uint32_t(ray.shape)), s.desc.body, origin + dir * distance,
                           vec(ray.normal.normalized()), distance};
}

std::optional<ShapeRaycastHit> PhysicsWorld3D::raycastShape(ShapeId id, Vec3 origin, Vec3 direction,
                                                            float maxDistance) const {
    const Impl& m = *impl_;
    const Shape3D* s = m.shapes.get(id);
    if (!s || !s->built || !s->desc.enabled || !finite(origin) || !finite(direction) ||
        glm::length(direction) < 1e-12f || !(maxDistance > 0))
        return {};
    const Body3D* b = m.bodies.get(s->desc.body);
    // The body's state is checked here because the test below goes straight to the shape and does
    // not ask the world what is in it.
    if (b && !b->enabled) return {};
    const Vec3 dir = glm::normalize(direction);
    const btTransform shapeTransform = m.shapeWorldTransform(*s);
    // The ray need go no further than the far side of the shape's bounds.
    btVector3 lo, hi;
    s->built.shape()->getAabb(shapeTransform, lo, hi);
    const float exit = rayExitDistance(origin, dir, vec(lo) - Vec3(1), vec(hi) + Vec3(1));
    if (exit < 0) return {};
    const float length = std::min(maxDistance, exit);
    btCollisionWorld::ClosestRayResultCallback ray(bt(origin), bt(origin + dir * length));
    // An enabled, built shape without an object of its own is a solid one on a body, so the rigid
    // body stands in. The shape and its transform are passed separately, which limits the test to
    // this shape even when the body has several.
    btCollisionObject* owner = s->object ? s->object.get() : b->rigid.get();
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), ray.m_rayFromWorld),
                                    btTransform(btQuaternion::getIdentity(), ray.m_rayToWorld), owner, s->built.shape(),
                                    shapeTransform, ray);
    if (!ray.hasHit()) return {};
    const float distance = ray.m_closestHitFraction * length;
    return ShapeRaycastHit{id, s->desc.body, origin + dir * distance, vec(ray.m_hitNormalWorld.normalized()), distance};
}

std::vector<ShapeId> PhysicsWorld3D::overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                uint32_t layerMask) const {
    std::vector<ShapeId> out;
    overlapBox(center, halfExtents, rotation, layerMask, out);
    return out;
}

void PhysicsWorld3D::overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, uint32_t layerMask,
                                std::vector<ShapeId>& out) const {
    // Taken without const because the contact test and the shared buffer both need to change. Two
    // overlap queries must therefore not run at the same time.
    Impl& m = *impl_;
    out.clear();
    if (!finite(center) || !finite(halfExtents)) return;
    // Negative half sizes are made positive, and 0 becomes 1e-5, so a flat box still has a volume
    // to test with.
    btBoxShape box(bt(glm::max(glm::abs(halfExtents), Vec3(1e-5f))));
    // The probe is never added to the world; it lives for this one query and meets the objects
    // through contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(btTransform(bt(glm::normalize(rotation)), bt(center)));
    Impl::OverlapCollector collect(m, &probe, layerMask, m.overlapFound);
    m.world.contactTest(&probe, collect);
    // The slots are turned into ids at once, as the buffer is overwritten by the next overlap
    // query.
    for (int index : collect.found) out.push_back(m.shapes.idAt(uint32_t(index)));
}

} // namespace cb
