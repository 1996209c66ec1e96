/*
 * Runs 2D physics on Box2D behind the engine's own ids and descriptions. A shape's description is
 * the source from which its fixtures are rebuilt, on the body that carries it or on a static body
 * of its own. Box2D's contact callbacks record entries of pairs with a dynamic side, and a pass
 * after the step finds those of kinematic bodies, which Box2D leaves alone. Fixtures carry their
 * shape's slot index, by which callbacks and queries find the shape again. A setter called on a
 * stale id does nothing.
 */
#include "platform/engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <unordered_map>

#include "platform/engine/base/Log.h"
#include "platform/engine/physics/ConvexPieces.h"
#include "platform/engine/base/SlotMap.h"
#include "platform/engine/physics/TouchingPairs.h"

namespace cb {
namespace {

b2Vec2 b2(Vec2 v) { return {v.x, v.y}; }
Vec2 vec(const b2Vec2& v) { return {v.x, v.y}; }
b2Transform b2(const BodyPose2D& p) { return b2Transform(b2(p.position), b2Rot(p.angle)); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType b2Type(BodyType t) {
    switch (t) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    }
    return b2_staticBody;
}

// Box2D welds corners closer than half a linear slop; anything smaller is no shape at all.
constexpr float kMinExtent = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// The description holds the truth and the fixtures are derived from it. There are none while the
// shape is disabled or its geometry is unusable, yet the shape keeps its id. ownBody stays null
// while a body carries the shape.
struct Shape2D {
    ShapeDesc2D desc;
    std::vector<b2Fixture*> fixtures; // a split polygon has several
    b2Body* ownBody = nullptr;        // the static body of a shape without one
};

// Mass is kept here because Box2D works out its own from the fixtures. `shapes` holds slot indices
// of the shapes carried, and must agree with the body named in each shape's description.
struct Body2D {
    b2Body* body = nullptr;
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    bool enabled = true;
    std::vector<uint32_t> shapes;
    uint64_t userData = 0;
};

// What Box2D is given for one shape, in the frame of the body that carries it.
struct Pieces {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
};

Pieces boxPieces(const BoxGeometry2D& g, const b2Transform& local) {
    Pieces out;
    if (!finite(g.size) || !finite(g.center)) {
        logLine("physics: 2D box collider size or centre is not a number; it is left out");
        return out;
    }
    b2PolygonShape box;
    // Mirrored scales can give negative sizes and flat ones zero, so the sign is dropped and a
    // floor applied: a size of (-2, 0) gives half extents of 1 and kMinExtent.
    box.SetAsBox(std::max(std::abs(g.size.x) * 0.5f, kMinExtent), std::max(std::abs(g.size.y) * 0.5f, kMinExtent),
                 b2Mul(local, b2(g.center)), local.q.GetAngle());
    out.polygons.push_back(box);
    return out;
}

Pieces circlePieces(const CircleGeometry2D& g, const b2Transform& local) {
    Pieces out;
    if (!std::isfinite(g.radius) || !finite(g.center)) {
        logLine("physics: 2D circle collider radius or centre is not a number; it is left out");
        return out;
    }
    b2CircleShape circle;
    circle.m_p = b2Mul(local, b2(g.center));
    circle.m_radius = std::max(std::abs(g.radius), kMinExtent);
    out.circles.push_back(circle);
    return out;
}

// The offset is added in the shape's own frame, before `local` takes the point into the body's.
// One bad point drops the whole polygon, and the empty result leaves the shape without fixtures.
Pieces polygonPieces(const PolygonGeometry2D& g, const b2Transform& local) {
    Pieces out;
    std::vector<Vec2> outline;
    outline.reserve(g.points.size());
    for (Vec2 p : g.points) {
        if (!finite(p + g.offset)) {
            logLine("physics: 2D polygon collider has a point that is not a number; it is left out");
            return out;
        }
        outline.push_back(vec(b2Mul(local, b2(p + g.offset))));
    }
    // A Box2D polygon must be convex and has a fixed limit of corners, so the outline is split
    // into pieces that each fit one fixture.
    const std::vector<ConvexPiece> pieces = convexPieces(outline, b2_maxPolygonVertices, kMinArea);
    if (pieces.empty()) {
        logLine("physics: 2D polygon collider has no area or crosses itself; it is left out");
        return out;
    }
    for (const ConvexPiece& piece : pieces) {
        std::vector<b2Vec2> corners;
        for (Vec2 p : piece) corners.push_back(b2(p));
        b2PolygonShape polygon;
        polygon.Set(corners.data(), int32(corners.size()));
        out.polygons.push_back(polygon);
    }
    return out;
}

Pieces piecesOf(const ShapeGeometry2D& geometry, const b2Transform& local) {
    return std::visit(
        [&](const auto& g) -> Pieces {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, BoxGeometry2D>)
                return boxPieces(g, local);
            else if constexpr (std::is_same_v<G, CircleGeometry2D>)
                return circlePieces(g, local);
            else
                return polygonPieces(g, local);
        },
        geometry);
}

// Box2D 2.4 offers the user data of a fixture only through a non-const accessor.
uint32_t shapeIndexOf(const b2Fixture* f) { return uint32_t(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

// A collision point of two fixtures Box2D does not collide itself (neither is dynamic).
bool collide(const b2Fixture* a, const b2Fixture* b, b2WorldManifold& out) {
    const b2Transform& xa = a->GetBody()->GetTransform();
    const b2Transform& xb = b->GetBody()->GetTransform();
    const b2Shape* sa = a->GetShape();
    const b2Shape* sb = b->GetShape();
    b2Manifold m;
    using T = b2Shape::Type;
    if (sa->GetType() == T::e_circle && sb->GetType() == T::e_circle) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    } else if (sa->GetType() == T::e_polygon && sb->GetType() == T::e_circle) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2CircleShape*>(sb),
                                  xb);
    } else if (sa->GetType() == T::e_circle && sb->GetType() == T::e_polygon) {
        // Box2D has this test for polygon first, circle second only, so the two are passed
        // swapped. The manifold's normal then points from b to a and is turned round, to point
        // from a to b as in the other cases.
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb, static_cast<const b2CircleShape*>(sa),
                                  xa);
        out.Initialize(&m, xb, sb->m_radius, xa, sa->m_radius);
        out.normal = -out.normal;
        return m.pointCount > 0;
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb), xb);
    }
    out.Initialize(&m, xa, sa->m_radius, xb, sb->m_radius);
    return m.pointCount > 0;
}

} // namespace

// Holds the Box2D world and the slot maps, and is itself the contact listener. `events` and
// `moved` describe the last step, while `touching` and `kinematicPairs` carry over between steps
// to tell a new contact from a lasting one.
struct PhysicsWorld2D::Impl : b2ContactListener {
    Settings settings;
    b2World world;
    SlotMap<Body2D, Body2DId> bodies;
    SlotMap<Shape2D, Shape2DId> shapes;
    // Touching fixture contacts per shape pair: a split polygon touches through several.
    std::unordered_map<uint64_t, int> touching;
    TouchingPairs kinematicPairs; // pairs Box2D leaves alone (no dynamic side)
    std::vector<ContactEvent2D> events;
    std::vector<Body2DId> moved; // moving bodies awake in the last step

    explicit Impl(Settings s) : settings(s), world(b2(s.gravity)) {
        world.SetAllowSleeping(s.allowSleep);
        world.SetContactListener(this);
    }

    // Members go in reverse order, so `events` and `touching` are gone before `world` is
    // destroyed. Without a listener the world cannot call back into them.
    ~Impl() override { world.SetContactListener(nullptr); }

    // ---- contact listener: runs inside the step, only records -----------------------

    void BeginContact(b2Contact* contact) override {
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        // Only the first fixture contact of a shape pair makes an entry. A polygon of two pieces
        // landing on a floor counts 1, then 2, and reports once; EndContact counts back to 0 and
        // erases the pair, so the next landing reports again.
        if (++touching[TouchingPairs::key(shapeIndexOf(a), shapeIndexOf(b))] != 1) return;
        ContactEvent2D e{shapes.idAt(shapeIndexOf(a)), shapes.idAt(shapeIndexOf(b)), a->IsSensor() || b->IsSensor()};
        // Box2D computes no contact points for sensors, so a trigger entry keeps its default point
        // and normal.
        if (!e.trigger && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            e.point = vec(m.points[0]);
            e.normal = vec(m.normal);
        }
        events.push_back(e);
    }

    void EndContact(b2Contact* contact) override {
        // Also runs outside a step, when a touching fixture is destroyed. It needs the fixtures'
        // slot indices and the count from BeginContact, so fixtures must go before their shape's
        // slot is freed for reuse.
        const auto key = TouchingPairs::key(shapeIndexOf(contact->GetFixtureA()), shapeIndexOf(contact->GetFixtureB()));
        auto it = touching.find(key);
        if (it != touching.end() && --it->second <= 0) touching.erase(it);
    }

    // ---- bodies and shapes ----------------------------------------------------------

    void applyMass(Body2D& b) {
        // Box2D works out mass from density again when fixtures or the body type change, so this
        // must follow each such change to put b.mass back. Bodies that are not dynamic just keep
        // b.mass for when they become so.
        if (b.type != BodyType::Dynamic) return;
        b.body->ResetMassData();
        b2MassData md;
        b.body->GetMassData(&md);
        const float centre2 = b2Dot(md.center, md.center);
        if (md.mass > 0 && md.I > md.mass * centre2) {
            // Box2D gives inertia about the body's origin, so the part due to the centre's offset
            // comes off before scaling and goes back on after. A 2 by 1 box centred at (1, 0) has
            // mass 2 and I 2.833, of which 0.833 is central; with b.mass 4 that becomes 1.667, and
            // md.I 5.667.
            const float centralInertia = (md.I - md.mass * centre2) * (b.mass / md.mass);
            md.I = centralInertia + b.mass * centre2;
        } else {
            // Without usable mass from fixtures, as on a body that has none yet, the whole mass
            // sits at the body's origin. Zero inertia means torque does not turn it.
            md.center.SetZero();
            md.I = 0;
        }
        md.mass = b.mass;
        b.body->SetMassData(&md);
    }

    // A shape without a live body gets a static one, made on first need, kept across rebuilds and
    // moved to the shape's pose each time.
    b2Body* hostOf(Shape2D& s) {
        if (Body2D* b = bodies.get(s.desc.body)) return b->body;
        if (!s.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            s.ownBody = world.CreateBody(&def);
        }
        s.ownBody->SetTransform(b2(s.desc.pose.position), s.desc.pose.angle);
        return s.ownBody;
    }

    // Bodies resting on a fixture that goes away wake up, or they would sleep on in the air.
    void destroyFixtures(Shape2D& s) {
        for (b2Fixture* f : s.fixtures) {
            // Must come before DestroyFixture, which removes the contacts that lead to the resting
            // bodies.
            wakeTouching(*f);
            f->GetBody()->DestroyFixture(f);
        }
        s.fixtures.clear();
    }

    static void wakeTouching(b2Fixture& fixture) {
        for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
            const b2Contact& contact = *edge->contact;
            // The list covers contacts of the whole body, so the fixture is compared too: bodies
            // touching just its other fixtures sleep on.
            if (contact.GetFixtureA() == &fixture || contact.GetFixtureB() == &fixture) edge->other->SetAwake(true);
        }
    }

    void destroyOwnBody(Shape2D& s) {
        if (s.ownBody) world.DestroyBody(s.ownBody);
        s.ownBody = nullptr;
    }

    // Recreates the shape's fixtures from its description, on its body or its own.
    void rebuildShape(uint32_t index) {
        // Old fixtures go first, whatever follows, so a disabled shape ends with none. A shape now
        // on a body gives up its own static one.
        Shape2D& s = shapes[index];
        destroyFixtures(s);
        Body2D* owner = bodies.get(s.desc.body);
        if (owner) destroyOwnBody(s);
        if (s.desc.enabled) {
            b2Body* host = hostOf(s);
            // On a carrying body the pose is built into the fixtures. A shape's own body already
            // stands at the pose, so applying it here as well would move the shape twice.
            const b2Transform local = owner ? b2(s.desc.pose) : b2Transform(b2Vec2(0, 0), b2Rot(0));
            const Pieces pieces = piecesOf(s.desc.geometry, local);
            for (const b2PolygonShape& p : pieces.polygons) s.fixtures.push_back(addFixture(host, p, s.desc, index));
            for (const b2CircleShape& c : pieces.circles) s.fixtures.push_back(addFixture(host, c, s.desc, index));
        }
        if (owner) applyMass(*owner);
    }

    b2Fixture* addFixture(b2Body* host, const b2Shape& shape, const ShapeDesc2D& desc, uint32_t index) {
        b2FixtureDef def;
        def.shape = &shape;
        // The same density for every fixture spreads the mass by area; applyMass then scales the
        // total to b.mass.
        def.density = 1;
        def.friction = desc.surface.friction;
        def.restitution = desc.surface.bounciness;
        def.isSensor = desc.trigger;
        def.userData.pointer = index;
        return host->CreateFixture(&def);
    }

    // Takes the fixtures off and makes the shape bodyless, but creates nothing: the caller
    // rebuilds or erases it. The body is looked up before desc.body is cleared, since its list and
    // mass must be updated.
    void detachFromBody(uint32_t index) {
        Shape2D& s = shapes[index];
        Body2D* b = bodies.get(s.desc.body);
        destroyFixtures(s);
        s.desc.body = {};
        if (!b) return;
        std::erase(b->shapes, index);
        applyMass(*b);
    }

    void leaveContacts(uint32_t index) { kinematicPairs.forget(index); }

    // ---- kinematic contacts ---------------------------------------------------------

    struct OverlapFinder : b2QueryCallback {
        Impl& impl;
        const b2Fixture* fixture;
        OverlapFinder(Impl& i, const b2Fixture* f) : impl(i), fixture(f) {}
        bool ReportFixture(b2Fixture* other) override {
            // Fixtures of the same body never count as touching, and pairs with a dynamic body
            // already come through BeginContact. Returning true keeps the search going.
            if (other->GetBody() == fixture->GetBody() || other->GetBody()->GetType() == b2_dynamicBody) return true;
            if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, fixture->GetBody()->GetTransform(),
                              other->GetBody()->GetTransform()))
                impl.noteKinematicPair(fixture, other);
            return true;
        }
    };

    void noteKinematicPair(const b2Fixture* a, const b2Fixture* b) {
        const uint32_t ia = shapeIndexOf(a), ib = shapeIndexOf(b);
        // Several fixtures of one shape, or two kinematic bodies that each find the other, can
        // bring the same pair here more than once. It is reported only when touch() returns true.
        if (ia == ib || !kinematicPairs.touch(TouchingPairs::key(ia, ib))) return;
        ContactEvent2D e{shapes.idAt(ia), shapes.idAt(ib), a->IsSensor() || b->IsSensor()};
        b2WorldManifold m;
        if (!e.trigger && collide(a, b, m)) {
            e.point = vec(m.points[0]);
            e.normal = vec(m.normal);
        }
        events.push_back(e);
    }

    // One pass after the step: the bodies that moved, and the contacts of kinematic bodies.
    void afterStep() {
        moved.clear();
        bodies.forEach([&](Body2DId id, Body2D& b) {
            // Static, disabled and sleeping bodies are passed over, so they are neither written
            // back to the scene nor searched for kinematic contacts.
            if (b.type == BodyType::Static || !b.enabled || !b.body->IsAwake()) return;
            moved.push_back(id);
            if (b.type == BodyType::Kinematic) collectKinematicContacts(b);
        });
        kinematicPairs.endStep();
    }

    void collectKinematicContacts(const Body2D& b) {
        for (const b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
            OverlapFinder finder(*this, f);
            // The bounding box only narrows the candidates; ReportFixture then tests the actual
            // shapes.
            world.QueryAABB(&finder, f->GetAABB(0));
        }
    }

    // ---- queries --------------------------------------------------------------------

    struct PointFinder : b2QueryCallback {
        const Impl& impl;
        b2Vec2 point;
        uint32_t layerMask;
        int found = -1;
        PointFinder(const Impl& i, b2Vec2 p, uint32_t mask) : impl(i), point(p), layerMask(mask) {}
        bool ReportFixture(b2Fixture* f) override {
            // In a Box2D query true means go on and false means stop, so the first shape in the
            // mask that really contains the point is the answer.
            if (!impl.inMask(f, layerMask) || !f->TestPoint(point)) return true;
            found = int(shapeIndexOf(f));
            return false;
        }
    };

    struct NearestRay : b2RayCastCallback {
        const Impl& impl;
        uint32_t layerMask;
        int found = -1;
        b2Vec2 point, normal;
        float fraction = 1;
        NearestRay(const Impl& i, uint32_t mask) : impl(i), layerMask(mask) {}
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
            // Returning -1 makes Box2D ignore this fixture, so a shape outside the mask does not
            // block the ray. Returning t below cuts the ray at this hit, so later reports can only
            // be nearer and the last one stored is the nearest.
            if (!impl.inMask(f, layerMask)) return -1;
            found = int(shapeIndexOf(f));
            point = p;
            normal = n;
            fraction = t;
            return t;
        }
    };

    bool inMask(const b2Fixture* f, uint32_t mask) const {
        const Shape2D* s = shapes.atIndex(shapeIndexOf(f));
        return s && PhysicsLayers::inMask(s->desc.layer, mask);
    }

    int shapeAtPoint(b2Vec2 p, uint32_t mask) const {
        PointFinder finder(*this, p, mask);
        b2AABB box;
        box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
        box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
        world.QueryAABB(&finder, box);
        return finder.found;
    }

    // Where a ray leaves the bounds of every fixture, or a negative value if it misses them.
    float rayExitDistance(Vec2 origin, Vec2 dir) const {
        b2AABB bounds;
        bool any = false;
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                // A disabled body's fixtures have no place in Box2D's broad phase, so there is no
                // box to ask for.
                if (!b->IsEnabled()) continue;
                if (any)
                    bounds.Combine(f->GetAABB(0));
                else
                    bounds = f->GetAABB(0);
                any = true;
            }
        if (!any) return -1;
        float enter = 0, exit = kUnlimitedDistance;
        // The margin of 1 lets the ray end beyond the outermost surface rather than exactly on it.
        const Vec2 lo = vec(bounds.lowerBound) - Vec2(1), hi = vec(bounds.upperBound) + Vec2(1);
        for (int i = 0; i < 2; ++i) {
            // Running along this axis, the ray stays between the two sides for its whole length or
            // never enters, and the division is avoided.
            if (std::abs(dir[i]) < 1e-12f) {
                if (origin[i] < lo[i] || origin[i] > hi[i]) return -1;
                continue;
            }
            // Distances to the two sides on this axis; the ray is inside while past every entry
            // and before every exit. With bounds widened to (-1, -1) and (5, 3), a ray from (-3,
            // 1) along +x enters at 2 and exits at 8, so 8 is returned. Bounds behind the origin
            // give an exit below 0, less than `enter`, and so -1.
            float t0 = (lo[i] - origin[i]) / dir[i], t1 = (hi[i] - origin[i]) / dir[i];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            exit = std::min(exit, t1);
        }
        return enter <= exit ? exit : -1;
    }
};

// ---- public: world ----------------------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D() : PhysicsWorld2D(Settings{}) {}
PhysicsWorld2D::PhysicsWorld2D(Settings settings) : impl_(std::make_unique<Impl>(settings)) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

// The returned span looks into `events`, which the next call clears, so a caller that needs the
// entries longer must copy them. The test is written as !(dt > 0) so that a NaN is refused too.
std::span<const ContactEvent2D> PhysicsWorld2D::step(float dt) {
    Impl& m = *impl_;
    m.events.clear();
    if (!(dt > 0) || !std::isfinite(dt)) {
        logLine("physics: step length must be a positive number; the step is skipped");
        return {};
    }
    m.world.Step(dt, m.settings.velocityIterations, m.settings.positionIterations);
    m.afterStep();
    return m.events;
}

std::span<const Body2DId> PhysicsWorld2D::movedBodies() const { return impl_->moved; }

void PhysicsWorld2D::setAllowSleep(bool allow) {
    impl_->settings.allowSleep = allow;
    impl_->world.SetAllowSleeping(allow);
}

// ---- public: bodies ---------------------------------------------------------------------

Body2DId PhysicsWorld2D::createBody(BodyType type, BodyPose2D pose, uint64_t userData) {
    Impl& m = *impl_;
    b2BodyDef def;
    def.type = b2Type(type);
    def.position = b2(pose.position);
    def.angle = pose.angle;
    def.angularDamping = kDefaultAngularDrag;
    Body2D b;
    b.body = m.world.CreateBody(&def);
    b.type = type;
    b.userData = userData;
    const Body2DId id = m.bodies.insert(std::move(b));
    m.applyMass(m.bodies[id.index]);
    return id;
}

void PhysicsWorld2D::destroyBody(Body2DId id) {
    Impl& m = *impl_;
    Body2D* b = m.bodies.get(id);
    if (!b) return;
    const b2Transform bodyXf = b->body->GetTransform();
    // Loops over a copy, because detachFromBody erases from b->shapes. Each shape is left static
    // where it stood: with the body at (3, 0) turned by 90 degrees, a shape posed at (1, 0) on it
    // gets the world pose (3, 1), also turned by 90 degrees. The pose is replaced after detaching
    // and before the rebuild that uses it.
    for (uint32_t index : std::vector<uint32_t>(b->shapes)) {
        Shape2D& s = m.shapes[index];
        const b2Transform world = b2Mul(bodyXf, b2(s.desc.pose));
        m.detachFromBody(index);
        m.leaveContacts(index);
        s.desc.pose = {vec(world.p), world.q.GetAngle()};
        m.rebuildShape(index);
    }
    m.world.DestroyBody(m.bodies[id.index].body);
    m.bodies.erase(id);
}

bool PhysicsWorld2D::valid(Body2DId id) const { return impl_->bodies.get(id) != nullptr; }

uint64_t PhysicsWorld2D::bodyUserData(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->userData : 0;
}

void PhysicsWorld2D::setBodyEnabled(Body2DId id, bool enabled) {
    Impl& m = *impl_;
    Body2D* b = m.bodies.get(id);
    if (!b || b->enabled == enabled) return;
    b->enabled = enabled;
    b->body->SetEnabled(enabled);
    // Box2D drops its own contacts when a body is disabled; the kinematic pairs are kept here and
    // must be dropped by hand.
    if (!enabled)
        for (uint32_t index : b->shapes) m.leaveContacts(index);
}

bool PhysicsWorld2D::bodyEnabled(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b && b->enabled;
}

BodyType PhysicsWorld2D::bodyType(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->type : BodyType::Static;
}

void PhysicsWorld2D::setBodyType(Body2DId id, BodyType type) {
    Impl& m = *impl_;
    Body2D* b = m.bodies.get(id);
    if (!b || b->type == type) return;
    b->type = type;
    b->body->SetType(b2Type(type));
    // Changing the type makes Box2D compute the mass afresh, so a body turned dynamic needs its
    // set mass put back.
    m.applyMass(*b);
    b->body->SetAwake(true);
}

BodyPose2D PhysicsWorld2D::bodyPose(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? BodyPose2D{vec(b->body->GetPosition()), b->body->GetAngle()} : BodyPose2D{};
}

void PhysicsWorld2D::setBodyPose(Body2DId id, BodyPose2D p) {
    Body2D* b = impl_->bodies.get(id);
    if (!b) return;
    if (!finite(p.position) || !std::isfinite(p.angle)) {
        logLine("physics: 2D body position or angle is not a number; the move is ignored");
        return;
    }
    b->body->SetTransform(b2(p.position), p.angle);
    if (b->type != BodyType::Static) b->body->SetAwake(true);
}

float PhysicsWorld2D::mass(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->mass : 0;
}

void PhysicsWorld2D::setMass(Body2DId id, float mass) {
    Body2D* b = impl_->bodies.get(id);
    if (!b) return;
    if (!(mass > 0) || !std::isfinite(mass)) {
        logLine("physics: 2D body mass must be a positive number; the mass is kept");
        return;
    }
    // Stored for any type of body. On one that is not dynamic, applyMass changes nothing until
    // setBodyType makes it so.
    b->mass = mass;
    impl_->applyMass(*b);
}

float PhysicsWorld2D::drag(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->body->GetLinearDamping() : 0;
}

void PhysicsWorld2D::setDrag(Body2DId id, float drag) {
    if (Body2D* b = impl_->bodies.get(id)) b->body->SetLinearDamping(dragAmount(drag));
}

float PhysicsWorld2D::angularDrag(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->body->GetAngularDamping() : 0;
}

void PhysicsWorld2D::setAngularDrag(Body2DId id, float drag) {
    if (Body2D* b = impl_->bodies.get(id)) b->body->SetAngularDamping(dragAmount(drag));
}

float PhysicsWorld2D::gravityScale(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->body->GetGravityScale() : 0;
}

void PhysicsWorld2D::setGravityScale(Body2DId id, float scale) {
    Body2D* b = impl_->bodies.get(id);
    if (!b || !std::isfinite(scale)) return;
    b->body->SetGravityScale(scale);
    b->body->SetAwake(true);
}

Vec2 PhysicsWorld2D::velocity(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? vec(b->body->GetLinearVelocity()) : Vec2(0);
}

void PhysicsWorld2D::setVelocity(Body2DId id, Vec2 v) {
    Body2D* b = impl_->bodies.get(id);
    if (!b || b->type == BodyType::Static || !finite(v)) return;
    b->body->SetLinearVelocity(b2(v));
}

float PhysicsWorld2D::angularVelocity(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b ? b->body->GetAngularVelocity() : 0;
}

void PhysicsWorld2D::setAngularVelocity(Body2DId id, float w) {
    Body2D* b = impl_->bodies.get(id);
    if (!b || b->type == BodyType::Static || !std::isfinite(w)) return;
    b->body->SetAngularVelocity(w);
}

// Reaches dynamic bodies only. A force lasts through the next step, while an impulse changes the
// velocity at once; `true` wakes a sleeping body, which would otherwise not respond.
void PhysicsWorld2D::addForce(Body2DId id, Vec2 force, ForceMode2D mode) {
    Body2D* b = impl_->bodies.get(id);
    if (!b || b->type != BodyType::Dynamic || !finite(force)) return;
    if (mode == ForceMode2D::Force)
        b->body->ApplyForceToCenter(b2(force), true);
    else
        b->body->ApplyLinearImpulseToCenter(b2(force), true);
}

void PhysicsWorld2D::addTorque(Body2DId id, float torque, ForceMode2D mode) {
    Body2D* b = impl_->bodies.get(id);
    if (!b || b->type != BodyType::Dynamic || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Force)
        b->body->ApplyTorque(torque, true);
    else
        b->body->ApplyAngularImpulse(torque, true);
}

bool PhysicsWorld2D::isSleeping(Body2DId id) const {
    const Body2D* b = impl_->bodies.get(id);
    return b && !b->body->IsAwake();
}

void PhysicsWorld2D::wakeUp(Body2DId id) {
    if (Body2D* b = impl_->bodies.get(id)) b->body->SetAwake(true);
}

// ---- public: shapes ---------------------------------------------------------------------

Shape2DId PhysicsWorld2D::createShape(const ShapeDesc2D& desc) {
    Impl& m = *impl_;
    Shape2D s;
    s.desc = desc;
    // The stored description is corrected before any fixture is made, so rebuildShape and the mask
    // test can rely on a usable surface and a layer of 0 to 31.
    s.desc.surface = usableSurface(desc.surface);
    if (desc.body && !m.bodies.get(desc.body)) {
        logLine("physics: 2D shape placed on a body that does not exist; it is made static");
        s.desc.body = {};
    }
    if (desc.layer < 0 || desc.layer > 31) {
        logLine("physics: layer must be 0 to 31; using 0");
        s.desc.layer = 0;
    }
    const Shape2DId id = m.shapes.insert(std::move(s));
    // Read from `desc`, as `s` has been moved from. A body that does not exist gives null here
    // too, and the shape stays static.
    if (Body2D* b = m.bodies.get(desc.body)) b->shapes.push_back(id.index);
    m.rebuildShape(id.index);
    return id;
}

void PhysicsWorld2D::destroyShape(Shape2DId id) {
    Impl& m = *impl_;
    Shape2D* s = m.shapes.get(id);
    if (!s) return;
    // Destroying the fixtures ends their contacts, and EndContact still needs the slot index, so
    // the slot is erased last. The shape's own body goes once it is empty.
    m.detachFromBody(id.index);
    m.destroyOwnBody(m.shapes[id.index]);
    m.leaveContacts(id.index);
    m.shapes.erase(id);
}

bool PhysicsWorld2D::valid(Shape2DId id) const { return impl_->shapes.get(id) != nullptr; }

const ShapeDesc2D* PhysicsWorld2D::shapeDesc(Shape2DId id) const {
    const Shape2D* s = impl_->shapes.get(id);
    return s ? &s->desc : nullptr;
}

void PhysicsWorld2D::setShapeGeometry(Shape2DId id, ShapeGeometry2D geometry) {
    Shape2D* s = impl_->shapes.get(id);
    if (!s) return;
    s->desc.geometry = std::move(geometry);
    impl_->rebuildShape(id.index);
}

void PhysicsWorld2D::setShapePlacement(Shape2DId id, Body2DId body, BodyPose2D p) {
    Impl& m = *impl_;
    if (!m.shapes.get(id)) return;
    if (body && !m.bodies.get(body)) {
        logLine("physics: 2D shape placed on a body that does not exist; it is made static");
        body = {};
    }
    // On a change of body, detachFromBody must run while desc.body still names the old one, or
    // that body would keep the shape in its list and mass. When only the pose changes, the rebuild
    // below is enough.
    if (m.shapes[id.index].desc.body != body) {
        m.detachFromBody(id.index);
        m.leaveContacts(id.index);
        if (Body2D* b = m.bodies.get(body)) b->shapes.push_back(id.index);
    }
    Shape2D& s = m.shapes[id.index];
    s.desc.body = body;
    s.desc.pose = p;
    m.rebuildShape(id.index);
}

void PhysicsWorld2D::setShapePose(Shape2DId id, BodyPose2D p) {
    Impl& m = *impl_;
    Shape2D* s = m.shapes.get(id);
    if (!s) return;
    if (!finite(p.position) || !std::isfinite(p.angle)) {
        logLine("physics: 2D shape position or angle is not a number; the move is ignored");
        return;
    }
    s->desc.pose = p;
    // A static shape's pose lives in its own body, so moving that body keeps the fixtures. On a
    // carrying body the pose is part of the fixtures, which must be made again. A disabled shape
    // without a body of its own also takes this path, and only stores the pose.
    if (s->ownBody)
        s->ownBody->SetTransform(b2(p.position), p.angle); // a static shape only moves
    else
        m.rebuildShape(id.index);
}

void PhysicsWorld2D::setShapeSurface(Shape2DId id, PhysicsSurface surface) {
    Shape2D* s = impl_->shapes.get(id);
    if (!s || s->desc.surface == usableSurface(surface)) return;
    s->desc.surface = usableSurface(surface);
    // Changed in place rather than by a rebuild, so touching pairs are not broken and reported as
    // new entries.
    for (b2Fixture* f : s->fixtures) {
        f->SetFriction(s->desc.surface.friction);
        f->SetRestitution(s->desc.surface.bounciness);
    }
}

void PhysicsWorld2D::setShapeTrigger(Shape2DId id, bool trigger) {
    Shape2D* s = impl_->shapes.get(id);
    if (!s || s->desc.trigger == trigger) return;
    s->desc.trigger = trigger;
    // The rebuild ends Box2D's contacts, but the kinematic pairs are dropped separately, so that
    // both kinds start over under the new setting.
    impl_->leaveContacts(id.index);
    impl_->rebuildShape(id.index);
}

void PhysicsWorld2D::setShapeEnabled(Shape2DId id, bool enabled) {
    Shape2D* s = impl_->shapes.get(id);
    if (!s || s->desc.enabled == enabled) return;
    s->desc.enabled = enabled;
    if (!enabled) impl_->leaveContacts(id.index);
    impl_->rebuildShape(id.index);
}

void PhysicsWorld2D::setShapeLayer(Shape2DId id, int layer) {
    Shape2D* s = impl_->shapes.get(id);
    if (!s) return;
    if (layer < 0 || layer > 31) {
        logLine("physics: layer must be 0 to 31; the layer is kept");
        return;
    }
    // No rebuild is needed: fixtures get no collision filter from the layer, and queries read it
    // from the description each time. It decides what queries find, not what collides.
    s->desc.layer = layer;
}

// ---- public: queries --------------------------------------------------------------------

std::optional<Shape2DId> PhysicsWorld2D::overlapPoint(Vec2 point, uint32_t layerMask) const {
    if (!finite(point)) return {};
    const int found = impl_->shapeAtPoint(b2(point), layerMask);
    if (found < 0) return {};
    return impl_->shapes.idAt(uint32_t(found));
}

bool PhysicsWorld2D::shapeContainsPoint(Shape2DId id, Vec2 point) const {
    const Shape2D* s = impl_->shapes.get(id);
    if (!s || !finite(point)) return false;
    // This tests the fixtures directly rather than through the broad phase, so a disabled body
    // must be ruled out here. A shape without fixtures contains nothing.
    return std::any_of(s->fixtures.begin(), s->fixtures.end(),
                       [&](const b2Fixture* f) { return f->GetBody()->IsEnabled() && f->TestPoint(b2(point)); });
}

std::optional<ShapeRaycastHit2D> PhysicsWorld2D::raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                         uint32_t layerMask) const {
    const Impl& m = *impl_;
    if (!finite(origin) || !finite(direction) || !(maxDistance >= 0)) return {};
    // Normalised so that lengths along the ray are distances. A direction too short to have a
    // meaning becomes zero, which leaves the inside test as the only one.
    const Vec2 dir = glm::length(direction) > 1e-12f ? glm::normalize(direction) : Vec2(0);
    // Box2D's ray cast does not report a shape the ray starts in, so this is asked first. Such a
    // hit has distance 0 and a normal facing back along the ray.
    if (const int inside = m.shapeAtPoint(b2(origin), layerMask); inside >= 0) {
        const Shape2D& s = m.shapes[uint32_t(inside)];
        return ShapeRaycastHit2D{m.shapes.idAt(uint32_t(inside)), s.desc.body, origin, -dir, 0};
    }
    if (dir == Vec2(0) || maxDistance == 0) return {};
    const float exit = m.rayExitDistance(origin, dir);
    if (exit < 0) return {};
    // The default distance is so large that its square overflows a float inside Box2D. Cutting the
    // ray where it leaves the bounds loses no hit and keeps the end point finite.
    const float length = std::min(maxDistance, exit);
    Impl::NearestRay ray(m, layerMask);
    m.world.RayCast(&ray, b2(origin), b2(origin + dir * length));
    if (ray.found < 0) return {};
    const Shape2D& s = m.shapes[uint32_t(ray.found)];
    // The fraction is of the shortened ray, not of maxDistance: with length 8, a hit at fraction
    // 0.25 lies at distance 2.
    return ShapeRaycastHit2D{m.shapes.idAt(uint32_t(ray.found)), s.desc.body, vec(ray.point), vec(ray.normal),
                             ray.fraction * length};
}

} // namespace cb
