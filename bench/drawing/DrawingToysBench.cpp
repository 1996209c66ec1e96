// Frames of the drawing and cleaning toys while a finger draws circles over the surface:
// engine, painting (stamps, counters) and toy logic, no drawing of the frame itself.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/core/TestWorld.h"
#include "scenes/ChalkboardScene.h"
#include "scenes/GrimeCleaningScene.h"
#include "scenes/NailPaintingScene.h"
#include "scenes/PencilSketchScene.h"
#include "scenes/SandDrawingScene.h"

namespace {

// Traces an ellipse around (0.5, 0.55) of the screen: x runs from 0.25 to 0.75 of the width, y
// from 0.40 to 0.70 of the height. At 0.12 radians a frame, a full turn takes about 52 frames.
cb::Vec2 circlePoint(const cb::TestWorld& world, int frame) {
    const cb::IVec2 size = world.screenSize();
    const float angle = float(frame) * 0.12f;
    return {float(size.x) * (0.5f + 0.25f * std::cos(angle)), float(size.y) * (0.55f + 0.15f * std::sin(angle))};
}

// Expects the toy to be registered already as scene 0. The press is queued after the untimed
// steps, so the first timed step handles it; the pointer is never released, which makes the whole
// run one long stroke.
void measureDrawingFrames(cb::TestWorld& world, benchmark::State& state) {
    world.openScene(0);
    world.step(2);
    int frame = 0;
    world.input().pointerDown(circlePoint(world, frame));
    for (auto _ : state) {
        // Incrementing first makes the first move go to point 1, away from the press at point 0.
        world.input().pointerMove(circlePoint(world, ++frame));
        world.step();
    }
}

template <void (*Build)(cb::World&)>
void BM_DrawingFrame(benchmark::State& state) {
    cb::TestWorld world;
    world.addScene("Toy", Build);
    measureDrawingFrames(world, state);
}
BENCHMARK(BM_DrawingFrame<cb::buildSandDrawingScene>)->Name("BM_SandDrawingFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFrame<cb::buildGrimeCleaningScene>)->Name("BM_GrimeCleaningFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFrame<cb::buildChalkboardScene>)->Name("BM_ChalkboardFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFrame<cb::buildPencilSketchScene>)->Name("BM_PencilSketchFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingFrame<cb::buildNailPaintingScene>)->Name("BM_NailPaintingFrame")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
