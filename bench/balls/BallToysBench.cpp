// A frame of each ball and dragged-object toy while it is played: engine, toy logic and
// physics, no drawing (no GL context is attached). The ball toys and the dragged bodies take
// one pointer; the shuffleboard's pucks take a finger each, so ten fingers lie on it. The
// "allocs" counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/AllocationCount.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/CupTossScene.h"
#include "scenes/HoleShotScene.h"
#include "scenes/ShuffleboardScene.h"
#include "scenes/SilverBallsScene.h"
#include "scenes/WoodBlocksScene.h"

namespace {

void openToy(cb::TestWorld& world, void (*build)(cb::World&)) {
    world.addScene("Toy", build);
    world.openScene(0);
    world.step(2);
}

cb::Vec2 screenOf(cb::TestWorld& world, const char* name) {
    const cb::GameObject* object = world.find(name);
    return cb::Vec2(cb::Camera::main(world)->worldToScreenPoint(object->transform().position()));
}

// A press, a drag by `by` pixels over five frames and the release.
void flick(cb::TestWorld& world, cb::Vec2 from, cb::Vec2 by) {
    world.input().pointerDown(from);
    world.step();
    for (int i = 1; i <= 5; ++i) {
        world.input().pointerMove(from + by * (float(i) / 5));
        world.step();
    }
    world.input().pointerUp(from + by);
    world.step();
}

void stillHand(cb::TestWorld&, int) {}

// Measures `frames` frames after `setUp` (restarted, untimed, when they run out), `move`
// playing each of them; reports allocations per frame.
template <class SetUp, class Move = decltype(&stillHand)>
void measure(benchmark::State& state, int frames, SetUp setUp, Move move = &stillHand) {
    auto world = std::make_unique<cb::TestWorld>();
    setUp(*world);
    int left = frames;
    long allocations = 0;
    for (auto _ : state) {
        if (left-- == 0) {
            state.PauseTiming();
            world = std::make_unique<cb::TestWorld>();
            setUp(*world);
            left = frames - 1;
            state.ResumeTiming();
        }
        move(*world, frames - left);
        const long before = benchalloc::allocations.load();
        world->step();
        allocations += benchalloc::allocations.load() - before;
    }
    state.counters["allocs"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

// The ball shot up the table and rolling: the rest check, the hole contact and the shadow.
void BM_HoleShotFrameRolling(benchmark::State& state) {
    measure(state, 60, [](cb::TestWorld& world) {
        openToy(world, cb::buildHoleShotScene);
        flick(world, screenOf(world, "Ball"), {-30, -220});
    });
}
BENCHMARK(BM_HoleShotFrameRolling)->Unit(benchmark::kMicrosecond);

// The ball flicked up towards the shelves and in flight, bouncing off the cabinet.
void BM_CupTossFrameInFlight(benchmark::State& state) {
    measure(state, 90, [](cb::TestWorld& world) {
        openToy(world, cb::buildCupTossScene);
        flick(world, screenOf(world, "Ball"), {-10, 130});
    });
}
BENCHMARK(BM_CupTossFrameInFlight)->Unit(benchmark::kMicrosecond);

// A silver ball held and carried round in circles through the others: the servo, the
// clicks and seven rolling balls.
cb::Vec2 around(cb::Vec2 centre, float radius, int frame) {
    const float a = float(frame) * 0.08f;
    return centre + radius * cb::Vec2(std::cos(a), std::sin(a));
}

void BM_SilverBallsFrameCarrying(benchmark::State& state) {
    measure(
        state, 240,
        [](cb::TestWorld& world) {
            openToy(world, cb::buildSilverBallsScene);
            world.input().pointerDown(screenOf(world, "Silver Ball"));
            world.step();
        },
        [](cb::TestWorld& world, int frame) { world.input().pointerMove(around({270, 480}, 150, frame)); });
}
BENCHMARK(BM_SilverBallsFrameCarrying)->Unit(benchmark::kMicrosecond);

// A plank lifted off the pile and held in the air above the other blocks.
void BM_WoodBlocksFrameHolding(benchmark::State& state) {
    measure(state, 240, [](cb::TestWorld& world) {
        openToy(world, cb::buildWoodBlocksScene);
        const cb::Vec2 plank = screenOf(world, "Block 6");
        world.input().pointerDown(plank);
        world.step();
        world.input().pointerMove(plank + cb::Vec2(-60, 200));
        world.step(20);
    });
}
BENCHMARK(BM_WoodBlocksFrameHolding)->Unit(benchmark::kMicrosecond);

// Ten fingers on the board, three of them sliding the pucks round in small circles.
void BM_ShuffleboardFrameTenFingers(benchmark::State& state) {
    static cb::Vec2 pucks[3];
    measure(
        state, 600,
        [](cb::TestWorld& world) {
            openToy(world, cb::buildShuffleboardScene);
            for (int p = 0; p < 3; ++p) pucks[p] = screenOf(world, ("Puck " + std::to_string(p + 1)).c_str());
            for (int f = 0; f < 10; ++f) world.touch(f, f < 3 ? pucks[f] : cb::Vec2(50.0f * float(f), 900));
            world.step();
        },
        [](cb::TestWorld& world, int frame) {
            for (int f = 0; f < 3; ++f) world.moveTouch(f, around(pucks[f], 40, frame));
        });
}
BENCHMARK(BM_ShuffleboardFrameTenFingers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
