// A frame of each button toy with the pointer held and moving (engine, toy logic and
// physics, no drawing; the toys read the primary pointer only), and the frames of a tap
// cycle. The "allocs" counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/ButtonBoardScene.h"
#include "scenes/FidgetBoardScene.h"

namespace {

// Opens the toy in `world`; returns the screen point at (fx, fy) of the screen's size.
cb::Vec2 openToy(cb::TestWorld& world, void (*build)(cb::World&), float fx, float fy) {
    world.addScene("Toy", build);
    world.openScene(0);
    world.step(2);
    const cb::IVec2 size = world.screenSize();
    return {float(size.x) * fx, float(size.y) * fy};
}

// Opens the scene, presses at (fx, fy) of the screen and measures frames in which the held
// pointer wiggles a few pixels.
void measureHeldFrames(void (*build)(cb::World&), float fx, float fy, benchmark::State& state) {
    cb::TestWorld world;
    const cb::Vec2 at = openToy(world, build, fx, fy);
    world.input().pointerDown(at);
    world.step(30);
    int frame = 0;
    const long before = benchalloc::allocations.load();
    for (auto _ : state) {
        world.input().pointerMove(at + cb::Vec2(float(frame++ % 8), 0));
        world.step();
    }
    const double perFrame = double(benchalloc::allocations.load() - before) / double(state.iterations());
    state.counters["allocs"] = benchmark::Counter(perFrame);
}

// Opens the scene and taps at (fx, fy) every 20 frames: press and release frames included.
void measureTapping(void (*build)(cb::World&), float fx, float fy, benchmark::State& state) {
    cb::TestWorld world;
    const cb::Vec2 at = openToy(world, build, fx, fy);
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % 20;
        if (phase == 0) world.input().pointerDown(at);
        if (phase == 1) world.input().pointerUp(at);
        world.step();
    }
}

// The push button of the sprite board, held down.
void BM_ButtonBoardFrameHeld(benchmark::State& state) { measureHeldFrames(cb::buildButtonBoardScene, 0.5f, 0.74f, state); }
BENCHMARK(BM_ButtonBoardFrameHeld)->Unit(benchmark::kMicrosecond);

void BM_ButtonBoardFrameTapping(benchmark::State& state) { measureTapping(cb::buildButtonBoardScene, 0.5f, 0.74f, state); }
BENCHMARK(BM_ButtonBoardFrameTapping)->Unit(benchmark::kMicrosecond);

// The lever of the fidget board, held: it runs its drag every frame.
void BM_FidgetBoardFrameHeld(benchmark::State& state) { measureHeldFrames(cb::buildFidgetBoardScene, 0.317f, 0.372f, state); }
BENCHMARK(BM_FidgetBoardFrameHeld)->Unit(benchmark::kMicrosecond);

// The first rocker switch, tapped: every switch casts on each press frame.
void BM_FidgetBoardFrameTapping(benchmark::State& state) { measureTapping(cb::buildFidgetBoardScene, 0.281f, 0.824f, state); }
BENCHMARK(BM_FidgetBoardFrameTapping)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
