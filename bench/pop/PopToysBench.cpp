// A frame of each press-and-pop toy while it is played: engine, toy logic and physics, no
// drawing (no GL context is attached). Ten fingers slide over the multi-touch boards, so
// pieces are pressed, counted and refilled as in play; the flower is tapped with the
// pointer. The "allocs" counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/AllocationCount.h"
#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"

#include "scenes/BubbleWrapScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/PeaPodScene.h"
#include "scenes/SimpleDimpleScene.h"
#include "scenes/TwoSidedPopitScene.h"

namespace {

cb::Vec2 finger(const cb::TestWorld& world, int f, int frame, bool moving) {
    const cb::IVec2 size = world.screenSize();
    const float dx = moving ? float(frame % 40) * 3.0f : 0.0f;
    return {float(size.x) * (0.15f + 0.07f * float(f)) + dx, float(size.y) * (0.3f + 0.04f * float(f))};
}

// Opens the toy, puts ten fingers down, plays 120 frames, then measures frames in which the
// fingers slide (or rest, `moving` false); reports allocations per frame.
void measureTenFingers(benchmark::State& state, void (*build)(cb::World&), bool moving) {
    cb::TestWorld world;
    world.addScene("Toy", build);
    world.openScene(0);
    world.step(2);
    for (int f = 0; f < 10; ++f) world.touch(f, finger(world, f, 0, moving));
    int frame = 0;
    auto play = [&] {
        for (int f = 0; f < 10 && moving; ++f) world.moveTouch(f, finger(world, f, frame, moving));
        world.step();
        ++frame;
    };
    for (int warm = 0; warm < 120; ++warm) play();
    const long before = benchalloc::allocations.load();
    for (auto _ : state) play();
    state.counters["allocs"] = benchmark::Counter(double(benchalloc::allocations.load() - before) / double(state.iterations()));
}

void BM_SimpleDimpleTenFingersSliding(benchmark::State& s) { measureTenFingers(s, cb::buildSimpleDimpleScene, true); }
void BM_SimpleDimpleTenFingersResting(benchmark::State& s) { measureTenFingers(s, cb::buildSimpleDimpleScene, false); }
void BM_TwoSidedPopitTenFingersSliding(benchmark::State& s) { measureTenFingers(s, cb::buildTwoSidedPopitScene, true); }
void BM_TwoSidedPopitTenFingersResting(benchmark::State& s) {
    measureTenFingers(s, cb::buildTwoSidedPopitScene, false);
}
void BM_BubbleWrapTenFingersSliding(benchmark::State& s) { measureTenFingers(s, cb::buildBubbleWrapScene, true); }
void BM_BubbleWrapTenFingersResting(benchmark::State& s) { measureTenFingers(s, cb::buildBubbleWrapScene, false); }
void BM_PeaPodTenFingersSliding(benchmark::State& s) { measureTenFingers(s, cb::buildPeaPodScene, true); }
void BM_PeaPodTenFingersResting(benchmark::State& s) { measureTenFingers(s, cb::buildPeaPodScene, false); }
BENCHMARK(BM_SimpleDimpleTenFingersSliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleDimpleTenFingersResting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoSidedPopitTenFingersSliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoSidedPopitTenFingersResting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubbleWrapTenFingersSliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubbleWrapTenFingersResting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeaPodTenFingersSliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeaPodTenFingersResting)->Unit(benchmark::kMicrosecond);

// The daisy tapped on a petal every tenth frame, so petals fall and flowers are renewed.
void BM_FlowerTapped(benchmark::State& state) {
    cb::TestWorld world;
    world.addScene("Toy", cb::buildFlowerScene);
    world.openScene(0);
    world.step(2);
    const cb::IVec2 size = world.screenSize();
    int frame = 0;
    auto play = [&] {
        const float a = float(frame / 10) * 0.5236f; // round the flower, petal by petal
        const cb::Vec2 at(float(size.x) * 0.5f + 110.0f * std::cos(a), float(size.y) * 0.58f + 110.0f * std::sin(a));
        if (frame % 10 == 0) world.input().pointerDown(at);
        if (frame % 10 == 1) world.input().pointerUp(at);
        world.step();
        ++frame;
    };
    for (int warm = 0; warm < 120; ++warm) play();
    const long before = benchalloc::allocations.load();
    for (auto _ : state) play();
    state.counters["allocs"] = benchmark::Counter(double(benchalloc::allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_FlowerTapped)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
