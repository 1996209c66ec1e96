// Frames of the hit toys (engine, toy logic and physics, no drawing; both toys read the
// primary pointer only). The "allocs" counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/Measured.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/DiamondPressScene.h"
#include "scenes/HammerNailsScene.h"
#include "toys/physics/DiamondBreakerManager.h"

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

// Diamonds whose bodies are still simulated.
int awakeDiamonds(cb::World& world) {
    int awake = 0;
    for (cb::Transform* d : world.find("DiamondBreakerManager")->transform().children())
        if (const cb::Rigidbody* body = d->gameObject().getComponent<cb::Rigidbody>(); body && !body->isSleeping()) ++awake;
    return awake;
}

// The diamond press with state.range(0) diamonds dropped and come to rest in and around the
// tray: the frames a player spends looking at the heap.
void BM_DiamondHeapFrameSettled(benchmark::State& state) {
    cb::TestWorld world;
    openScene(world, cb::buildDiamondPressScene);
    cb::dropDiamonds(world, int(state.range(0)));
    world.stepSeconds(4);
    const long before = benchalloc::allocations.load();
    for (auto _ : state) benchmeasure::region([&] { world.step(); });
    state.counters["allocs"] = benchmark::Counter(allocationsPerFrame(before, state));
    state.counters["awake"] = benchmark::Counter(double(awakeDiamonds(world)));
}
BENCHMARK(BM_DiamondHeapFrameSettled)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Frames of pressing a heap of state.range(0) diamonds: every 60 frames (travel, blast,
// shatter, rise) a fresh heap is dropped and left to settle, untimed, and the press comes down.
void BM_DiamondPressFramePressing(benchmark::State& state) {
    constexpr int kCycleFrames = 60;
    cb::TestWorld world;
    openScene(world, cb::buildDiamondPressScene);
    DiamondBreakerManager* manager = world.find("DiamondBreakerManager")->getComponent<DiamondBreakerManager>();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kCycleFrames == 0) {
            state.PauseTiming();
            cb::dropDiamonds(world, int(state.range(0)));
            world.stepSeconds(3);
            manager->MovePressHydrulic();
            state.ResumeTiming();
        }
        benchmeasure::region([&] { world.step(); });
    }
}
BENCHMARK(BM_DiamondPressFramePressing)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
