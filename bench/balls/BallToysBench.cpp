// A frame of each ball toy while it is played: engine, toy logic and physics, no drawing (no
// GL context is attached). The ball toys take one pointer. The "allocs" counter is the
// operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/CupTossScene.h"
#include "scenes/HoleShotScene.h"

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

// Measures `frames` frames after `setUp` (restarted, untimed, when they run out); reports
// allocations per frame.
template <class SetUp> void measure(benchmark::State& state, int frames, SetUp setUp) {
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

} // namespace

BENCHMARK_MAIN();
