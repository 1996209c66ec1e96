// Frames of the hit toys (engine, toy logic and physics, no drawing; both toys read the
// primary pointer only). The "allocs" counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/HammerNailsScene.h"

namespace {

void openScene(cb::TestWorld& world, void (*build)(cb::World&)) {
    world.addScene("Toy", build);
    world.openScene(0);
    world.stepSeconds(0.5);
}

double allocationsPerFrame(long before, const benchmark::State& state) {
    return double(benchalloc::allocations.load() - before) / double(state.iterations());
}

// The board at rest: nothing touched, the hammer hanging.
void BM_HammerNailsFrameIdle(benchmark::State& state) {
    cb::TestWorld world;
    openScene(world, cb::buildHammerNailsScene);
    const long before = benchalloc::allocations.load();
    for (auto _ : state) world.step();
    state.counters["allocs"] = benchmark::Counter(allocationsPerFrame(before, state));
}
BENCHMARK(BM_HammerNailsFrameIdle)->Unit(benchmark::kMicrosecond);

// A tap every 24 frames near the middle of the board: moves, swings and strikes included.
void BM_HammerNailsFrameHammering(benchmark::State& state) {
    cb::TestWorld world;
    openScene(world, cb::buildHammerNailsScene);
    const cb::IVec2 size = world.screenSize();
    const cb::Vec2 at(float(size.x) * 0.5f, float(size.y) * 0.5f);
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % 24;
        if (phase == 0) world.input().pointerDown(at);
        if (phase == 1) world.input().pointerUp(at);
        world.step();
    }
}
BENCHMARK(BM_HammerNailsFrameHammering)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
