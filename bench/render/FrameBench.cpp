// One frame of 2,000 sprites and 200 lit meshes at 720x1280, drawn headless. The CPU cost
// of the engine's own submission (collecting renderers, building vertices, sorting,
// batching) is measured apart from the GL work, which here runs on Mesa's software
// rasteriser and says little about a phone's GPU.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

#include "BenchScene.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kMeshes = 200;

struct Fixture {
    std::unique_ptr<cb::GlContext> context = cb::GlContext::createHeadless();
    cb::World world{cb::WorldOptions{{720, 1280}, 1, "", true}};
    cb::RenderSystem& render = world.system<cb::RenderSystem>();

    explicit Fixture(int msaa) {
        cb::bench::addCamera(world, cb::Color::fromHex(0x2b2d42));
        cb::bench::fillCrowd(world, kSprites, kMeshes);
        ready = context && render.attach(*context, cb::RenderSettings{{720, 1280}, msaa});
        if (ready) step(); // first uploads
    }
    ~Fixture() { render.detach(); }
    void step() {
        world.stepFrame(1.0 / 60.0);
        render.device()->waitIdle();
    }
    bool ready = false;
};

void report(benchmark::State& state, const cb::RenderSystem& render) {
    const cb::FrameStats stats = render.lastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["meshDraws"] = stats.meshDraws;
}

// The engine's CPU submission alone: the render step's collection, vertex building,
// sorting and batching, with no GL work after it.
void BM_RenderSubmissionCpu(benchmark::State& state) {
    Fixture f(4);
    if (!f.ready) return state.SkipWithError("no GL context");
    for (auto _ : state) f.render.buildFrame();
    report(state, f.render);
}
BENCHMARK(BM_RenderSubmissionCpu)->Unit(benchmark::kMicrosecond);

// A whole frame until the GPU is done: engine step, submission, software rasterising.
void BM_RenderFrame(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    if (!f.ready) return state.SkipWithError("no GL context");
    double submitMs = 0;
    for (auto _ : state) {
        f.step();
        submitMs += f.render.lastSubmitMilliseconds();
    }
    state.SetLabel(state.range(0) > 1 ? "4x MSAA" : "no MSAA");
    // The same submission timed inside whole frames, next to the rasteriser's threads.
    state.counters["submitMs"] = submitMs / double(std::max<int64_t>(1, state.iterations()));
    report(state, f.render);
}
BENCHMARK(BM_RenderFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
