// Frames of the two puzzles while a player taps around the board: engine, tweens and toy
// logic, no drawing (no GL context is attached).
#include <benchmark/benchmark.h>

#include "platform/engine/core/TestWorld.h"
#include "scenes/MemoryTilesScene.h"
#include "scenes/NumberSlideScene.h"

namespace {

// Screen points of a four-by-four grid over the middle of the screen, where both boards lie.
cb::Vec2 gridPoint(const cb::TestWorld& world, int index) {
    const cb::IVec2 size = world.screenSize();
    const float column = float(index % 4), row = float(index / 4 % 4);
    return {float(size.x) * (0.2f + 0.2f * column), float(size.y) * (0.68f - 0.12f * row)};
}

// Opens the world's only scene and measures frames; every `tapEvery` frames the pointer taps
// the next place of the grid.
void measureFramesWhileTapping(cb::TestWorld& world, benchmark::State& state, int tapEvery) {
    world.openScene(0);
    world.stepSeconds(0.5);
    int frame = 0, place = 0;
    for (auto _ : state) {
        if (frame++ % tapEvery == 0) world.tap(gridPoint(world, place++));
        world.step();
    }
}

void BM_NumberSlideFrameWhileTapping(benchmark::State& state) {
    cb::TestWorld world;
    world.addScene("NumberSlide", cb::buildNumberSlideScene);
    measureFramesWhileTapping(world, state, 31);
}
BENCHMARK(BM_NumberSlideFrameWhileTapping)->Unit(benchmark::kMicrosecond);

void BM_MemoryTilesFrameWhileTapping(benchmark::State& state) {
    cb::TestWorld world;
    world.addScene("MemoryTiles", cb::buildMemoryTilesScene);
    measureFramesWhileTapping(world, state, 37);
}
BENCHMARK(BM_MemoryTilesFrameWhileTapping)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
