// A frame of the pop-it toy with ten fingers on the board: engine, physics and toy logic,
// no drawing (no GL context is attached). The "allocs" counter is operator new calls per frame.
#include <benchmark/benchmark.h>
#include <cmath>

#include "platform/engine/core/TestWorld.h"
#include "scenes/PopitBoards.h"
#include "scenes/PopitScene.h"
#include "toys/pop/Popit2D.h"

#include "bench/AllocationCount.h"
#include "bench/Measured.h"

namespace {

void putTenFingersDown(cb::TestWorld& world) {
    const cb::IVec2 size = world.screenSize();
    for (int f = 0; f < 10; ++f)
        world.touch(f, {float(size.x) * (0.2f + 0.06f * float(f)), float(size.y) * (0.35f + 0.03f * float(f))});
    world.step();
}

// Fingers slide a little every frame, so every frame casts ten fresh points.
void wiggle(cb::TestWorld& world, int frame) {
    const cb::IVec2 size = world.screenSize();
    const float dx = float(frame % 20) * 2.0f;
    for (int f = 0; f < 10; ++f)
        world.moveTouch(f, {float(size.x) * (0.2f + 0.06f * float(f)) + dx, float(size.y) * (0.35f + 0.03f * float(f))});
}

// Opens the world's scene 0, puts ten fingers down and measures frames.
void measureFramesWithTenFingers(cb::TestWorld& world, benchmark::State& state) {
    world.openScene(0);
    world.step(2);
    putTenFingersDown(world);
    int frame = 0;
    const long before = benchalloc::allocations.load();
    for (auto _ : state) {
        wiggle(world, frame++);
        benchmeasure::region([&] { world.step(); });
    }
    state.counters["allocs"] = double(benchalloc::allocations.load() - before) / double(state.iterations());
}

void BM_PopitFrameTenFingers(benchmark::State& state) {
    cb::TestWorld world;
    world.addScene("Popit", cb::buildPopitScene);
    measureFramesWithTenFingers(world, state);
}
BENCHMARK(BM_PopitFrameTenFingers)->Unit(benchmark::kMicrosecond);

// Ten fingers pop ten bubbles every frame: the board is shown full again before each frame,
// so ten presses (squash, ripple, dust) and the lifts of the domes around them run at once.
void BM_PopitFramePressAnimationsTenFingers(benchmark::State& state) {
    cb::TestWorld world;
    world.addScene("Popit", cb::buildPopitScene);
    world.openScene(0);
    world.step(2);
    std::vector<Popit2D*> boards;
    for (Popit2D* board : world.findObjectsOfType<Popit2D>()) boards.push_back(board);
    putTenFingersDown(world);
    int frame = 0;
    for (auto _ : state) {
        for (Popit2D* board : boards) board->EnablePopit();
        wiggle(world, frame++);
        world.step();
    }
}
BENCHMARK(BM_PopitFramePressAnimationsTenFingers)->Unit(benchmark::kMicrosecond);

// A board of range(0) bubbles in a square grid, the camera fitted to it: how a frame grows
// with the number of bubbles.
void BM_PopitBoardBubbles(benchmark::State& state) {
    const int bubbles = int(state.range(0));
    const int columns = int(std::ceil(std::sqrt(double(bubbles))));
    const int rows = (bubbles + columns - 1) / columns;
    constexpr float kPitch = 0.3f;
    cb::TestWorld world;
    cb::PopitBoardDesign design = cb::popitBoardDesigns().front();
    design.name = "Stress";
    design.bubbles.clear();
    for (int i = 0; i < bubbles; ++i)
        design.bubbles.push_back({(float(i % columns) - float(columns - 1) / 2) * kPitch,
                                  (float(i / columns) - float(rows - 1) / 2) * kPitch});
    design.bubbleDiameter = 0.27f;
    world.addScene("Stress", [design, rows](cb::World& w) {
        auto& cam = w.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        auto& camera = cam.addComponent<cb::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = float(rows) * kPitch * 0.6f + 1.0f;
        cb::buildPopitBoard(w, design, nullptr).setActive(true);
    });
    measureFramesWithTenFingers(world, state);
    state.counters["bubbles"] = double(design.bubbles.size());
}
BENCHMARK(BM_PopitBoardBubbles)->Arg(30)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
