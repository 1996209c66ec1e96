// What the engine's physics costs over the libraries it wraps. A scene of 200 dynamic 3D
// boxes and 200 dynamic 2D boxes resting on their floors is stepped through the engine
// (components, transform sync, both worlds, write-back, contact dispatch) and, built the
// same way, through Bullet and Box2D directly. The two are stepped in turn within one
// benchmark so both see the same machine load; medians of each and their ratio are reported.
// The engine's step and the libraries' step also run alone, one per benchmark, so that their
// instruction counts can be taken apart (bench/Measured.h). A last pair casts a ray among
// the 3D bodies through the engine's scene query and into Bullet directly.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/Measured.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsSystem.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 200;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 100;

// Grid places: 3D boxes 20 x 10 on the floor, 2D boxes in a row, all a little apart.
cb::Vec3 place3D(int i) { return {float(i % 20) * 1.5f - 15.0f, 0.5f, float(i / 20) * 1.5f - 7.5f}; }
cb::Vec2 place2D(int i) { return {float(i) * 1.5f - 150.0f, 0.5f}; }

// ---- the engine scene -------------------------------------------------------------------

struct EngineScene {
    cb::TestWorld world{{}, kStep};
    cb::PhysicsSystem& physics = cb::PhysicsSystem::of(world);

    explicit EngineScene(bool allowSleep) {
        physics.world3D().setAllowSleep(allowSleep);
        physics.world2D().setAllowSleep(allowSleep);
        cb::GameObject& floor = world.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<cb::BoxCollider>().setSize({100, 1, 100});
        cb::GameObject& floor2D = world.createObject("Floor2D");
        floor2D.transform().setPosition({0, -0.5f, 0});
        floor2D.addComponent<cb::BoxCollider2D>().setSize({400, 1});
        for (int i = 0; i < kBodies; ++i) {
            cb::GameObject& box = world.createObject("Box");
            box.transform().setPosition(place3D(i));
            box.addComponent<cb::BoxCollider>();
            box.addComponent<cb::Rigidbody>().setAngularDrag(0);
            cb::GameObject& tile = world.createObject("Tile");
            tile.transform().setPosition({place2D(i), 0});
            tile.addComponent<cb::BoxCollider2D>();
            tile.addComponent<cb::Rigidbody2D>().setAngularDrag(0);
        }
    }
    void step() { physics.fixedStep(kStep); }
};

// ---- the same scene on the libraries alone ----------------------------------------------

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world3D{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(50, 0.5f, 50)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    b2World world2D{b2Vec2(0, -9.81f)};

    explicit RawScene(bool allowSleep) {
        world3D.setGravity(btVector3(0, -9.81f, 0));
        auto floor = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape));
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world3D.addRigidBody(floor.get());
        objects.push_back(std::move(floor));
        btVector3 inertia;
        boxShape.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kBodies; ++i) {
            const cb::Vec3 p = place3D(i);
            auto body =
                std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &boxShape, inertia));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setSleepingThresholds(0.1f, 0.1f);
            if (!allowSleep) body->setActivationState(DISABLE_DEACTIVATION);
            world3D.addRigidBody(body.get());
            objects.push_back(std::move(body));
        }

        world2D.SetAllowSleeping(allowSleep);
        b2BodyDef groundDef;
        groundDef.position.Set(0, -0.5f);
        b2PolygonShape ground;
        ground.SetAsBox(200, 0.5f);
        addFixture(world2D.CreateBody(&groundDef), ground);
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(place2D(i).x, place2D(i).y);
            b2PolygonShape tile;
            tile.SetAsBox(0.5f, 0.5f);
            addFixture(world2D.CreateBody(&def), tile);
        }
    }

    static void addFixture(b2Body* body, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = 0.4f;
        body->CreateFixture(&def);
    }

    ~RawScene() {
        for (auto& o : objects) world3D.removeCollisionObject(o.get());
    }

    void step() {
        world3D.stepSimulation(kStep, 0);
        world2D.Step(kStep, 8, 3);
    }
};

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class F> double microseconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// range(0): 0 = every body kept awake (the full cost of a step), 1 = bodies may sleep.
void BM_PhysicsStepEngineVersusRaw(benchmark::State& state) {
    const bool allowSleep = state.range(0) != 0;
    EngineScene engine(allowSleep);
    RawScene raw(allowSleep);
    for (int i = 0; i < kSettleSteps; ++i) {
        engine.step();
        raw.step();
    }
    std::vector<double> engineTimes, rawTimes;
    for (auto _ : state) {
        engineTimes.push_back(microseconds([&] { engine.step(); }));
        rawTimes.push_back(microseconds([&] { raw.step(); }));
    }
    const double e = median(engineTimes), r = median(rawTimes);
    state.counters["engine_us"] = e;
    state.counters["raw_us"] = r;
    state.counters["ratio"] = e / r;
}
BENCHMARK(BM_PhysicsStepEngineVersusRaw)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// One side of the comparison alone; range(0) as above. Both sides step the same stretch of
// simulated time (a fixed count of steps): bodies fall asleep as it goes on, so a step late in
// a run costs less than an early one.
template <class Scene> void BM_PhysicsStepAlone(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    for (int i = 0; i < kSettleSteps; ++i) scene.step();
    for (auto _ : state) benchmeasure::region([&] { scene.step(); });
}
constexpr int kAloneSteps = 500;
BENCHMARK(BM_PhysicsStepAlone<EngineScene>)
    ->Name("BM_PhysicsStepEngine")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kAloneSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAlone<RawScene>)
    ->Name("BM_PhysicsStepRaw")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kAloneSteps)
    ->Unit(benchmark::kMicrosecond);

// A ray from above onto one of the resting 3D boxes, through the engine's scene query
// (which first brings moved objects in).
void BM_RaycastAmongBodies(benchmark::State& state) {
    EngineScene engine(true);
    for (int i = 0; i < kSettleSteps; ++i) engine.step();
    const cb::Ray down{{place3D(57).x, 10, place3D(57).z}, {0, -1, 0}};
    cb::RaycastHit hit;
    for (auto _ : state) {
        const bool found = cb::Physics::raycast(engine.world, down, hit);
        benchmark::DoNotOptimize(found);
    }
    if (hit.gameObject() == nullptr || hit.gameObject()->name() != "Box") state.SkipWithError("the ray missed the box");
}
BENCHMARK(BM_RaycastAmongBodies)->Unit(benchmark::kMicrosecond);

// The same ray straight into Bullet, for scale.
void BM_RaycastAmongBodiesRaw(benchmark::State& state) {
    RawScene raw(true);
    for (int i = 0; i < kSettleSteps; ++i) raw.step();
    const cb::Vec3 p = place3D(57);
    const btVector3 from(p.x, 10, p.z), to(p.x, -10, p.z);
    for (auto _ : state) {
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        raw.world3D.rayTest(from, to, ray);
        benchmark::DoNotOptimize(ray.m_collisionObject);
    }
}
BENCHMARK(BM_RaycastAmongBodiesRaw)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
