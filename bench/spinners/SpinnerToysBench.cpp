// A frame of each spinning toy while it is played: engine, toy logic and physics, no drawing
// (no GL context is attached). Ten fingers lie on the screen where the toy takes several
// (the swipe bodies' detectors and the nut's handles); the single-pointer toys are played
// with the pointer. The "allocs" counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCount.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/CrankGearsScene.h"
#include "scenes/FidgetSpinnerScene.h"
#include "scenes/NutBoltScene.h"
#include "scenes/SwipeSpinScene.h"
#include "scenes/ToyKit.h"

namespace {

cb::Vec2 screenAt(const cb::TestWorld& world, float fx, float fy) {
    const cb::IVec2 size = world.screenSize();
    return {float(size.x) * fx, float(size.y) * fy};
}

void openToy(cb::TestWorld& world, void (*build)(cb::World&)) {
    world.addScene("Toy", build);
    world.openScene(0);
    world.step(2);
}

// Measures frames in which `move(frame)` plays the toy; reports allocations per frame.
template <class Move> void measure(cb::TestWorld& world, benchmark::State& state, Move move) {
    for (int warm = 0; warm < 120; ++warm) {
        move(warm);
        world.step();
    }
    int frame = 120;
    const long before = benchalloc::allocations.load();
    for (auto _ : state) {
        move(frame++);
        world.step();
    }
    const double perFrame = double(benchalloc::allocations.load() - before) / double(state.iterations());
    state.counters["allocs"] = benchmark::Counter(perFrame);
}

// The pointer circles (fx, fy) of the screen at `radius` pixels, `degreesPerFrame` a frame.
cb::Vec2 around(cb::Vec2 centre, float radius, int frame, float degreesPerFrame) {
    const float a = float(frame) * degreesPerFrame * 0.017453292f;
    return centre + radius * cb::Vec2(std::cos(a), std::sin(a));
}

// The spinner swiped into a fast spin, then coasting with its blur and whirr.
void BM_FidgetSpinnerFrameSpinning(benchmark::State& state) {
    cb::TestWorld world;
    openToy(world, cb::buildFidgetSpinnerScene);
    const cb::Vec2 centre = screenAt(world, 0.5f, 0.58f);
    for (int i = 0; i < 6; ++i) {
        world.input().pointerDown(centre - cb::Vec2(70, -60));
        world.step();
        world.input().pointerMove(centre + cb::Vec2(70, 60));
        world.step();
        world.input().pointerUp(centre + cb::Vec2(70, 60));
        world.step();
    }
    measure(world, state, [](int) {});
}
BENCHMARK(BM_FidgetSpinnerFrameSpinning)->Unit(benchmark::kMicrosecond);

// The crank held and dragged round: the wheel and four gears are posed every frame.
void BM_CrankGearsFrameDragging(benchmark::State& state) {
    cb::TestWorld world;
    openToy(world, cb::buildCrankGearsScene);
    const cb::Vec2 crank = screenAt(world, 0.34f, 0.7f);
    world.input().pointerDown(around(crank, 50, 0, 6));
    measure(world, state, [&](int frame) { world.input().pointerMove(around(crank, 50, frame, 6)); });
}
BENCHMARK(BM_CrankGearsFrameDragging)->Unit(benchmark::kMicrosecond);

// Ten fingers swiping across the pinwheel in turns: a finger lifts every frame.
void BM_SwipeSpinFrameTenFingers(benchmark::State& state) {
    cb::TestWorld world;
    openToy(world, cb::buildSwipeSpinScene);
    measure(world, state, [&](int frame) {
        const int finger = frame % 10;
        const int phase = (frame / 10) % 2;
        const cb::Vec2 at = screenAt(world, 0.2f + 0.06f * float(finger), 0.5f);
        if (phase == 0 && finger < 10) world.touch(finger, at);
        if (phase == 1) {
            world.moveTouch(finger, at - cb::Vec2(200, 0));
            world.lift(finger);
        }
    });
}
BENCHMARK(BM_SwipeSpinFrameTenFingers)->Unit(benchmark::kMicrosecond);

// Ten fingers down, two of them turning the handles: the dials and the coupling every frame.
void BM_NutBoltFrameTenFingers(benchmark::State& state) {
    cb::TestWorld world;
    openToy(world, cb::buildNutBoltScene);
    const cb::Vec2 left = screenAt(world, 0.32f, 0.3f), right = screenAt(world, 0.68f, 0.3f);
    world.touch(0, around(left, 40, 0, 5));
    world.touch(1, around(right, 40, 0, -5));
    for (int f = 2; f < 10; ++f) world.touch(f, screenAt(world, 0.1f * float(f - 1), 0.9f));
    world.step();
    measure(world, state, [&](int frame) {
        world.moveTouch(0, around(left, 40, frame, 5));
        world.moveTouch(1, around(right, 40, frame, -5));
    });
}
BENCHMARK(BM_NutBoltFrameTenFingers)->Unit(benchmark::kMicrosecond);

// The toy kit alone (camera, background, sound library, home button): the engine's own share.
void BM_ToyKitFrame(benchmark::State& state) {
    cb::TestWorld world;
    openToy(world, [](cb::World& w) { cb::addToyKit(w, {.sounds = {"spinner"}}); });
    measure(world, state, [](int) {});
}
BENCHMARK(BM_ToyKitFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
