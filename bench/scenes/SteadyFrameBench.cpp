// One steady frame of every scene in the build: the scene is opened, left alone for a few
// seconds (intro tweens and first-use caches are done; a drawn run draws the last few of
// them, so textures and meshes are uploaded), then frames without input are measured.
//
//   BM_SteadyFrame/<scene>/undrawn   engine, physics and toy logic, no GL context
//   BM_SteadyFrame/<scene>/drawn     the same with every frame drawn offscreen (user interface included)
//
// Counter "allocs": operator new calls per measured frame, from any thread of the program
// (the software rasteriser's threads allocate with malloc and are not counted).
// Counter "scene": build index of the scene active while measuring (a scene may continue
// to another on its own, as the gate's continuations do).
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/render/RenderSystem.h"
#include "scenes/SceneList.h"

#include "bench/SceneNames.h"

namespace {

constexpr int kSettleFrames = 240; // four seconds at 60 frames a second
constexpr int kDrawnSettleFrames = 5;
constexpr int kUndrawnFrames = 600;
constexpr int kDrawnFrames = 20;

void measureSteadyFrames(benchmark::State& state, const std::string& scene, bool drawn) {
    cb::TestWorld world;
    cb::registerScenes(world);
    std::unique_ptr<cb::HeadlessBackend> backend;
    if (drawn) {
        backend = cb::HeadlessBackend::create(world, {.render = true});
        if (!backend) return state.SkipWithError("no offscreen GL context");
    }
    cb::RenderSystem& render = world.system<cb::RenderSystem>();
    render.setDrawPolicy(cb::RenderSystem::DrawPolicy::OnRequest); // settling needs no pictures
    world.openScene(world.sceneIndex(scene));
    world.step(kSettleFrames);
    if (drawn) {
        render.setDrawPolicy(cb::RenderSystem::DrawPolicy::EveryFrame);
        world.step(kDrawnSettleFrames);
    }
    const long before = benchalloc::allocations.load();
    for (auto _ : state) world.step();
    const long allocations = benchalloc::allocations.load() - before;
    state.counters["allocs"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["scene"] = world.activeScene().buildIndex();
}

} // namespace

int main(int argc, char** argv) {
    for (const std::string& scene : benchscenes::sceneNames()) {
        benchmark::RegisterBenchmark(("BM_SteadyFrame/" + scene + "/undrawn").c_str(),
                                     [scene](benchmark::State& s) { measureSteadyFrames(s, scene, false); })
            ->Iterations(kUndrawnFrames)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_SteadyFrame/" + scene + "/drawn").c_str(),
                                     [scene](benchmark::State& s) { measureSteadyFrames(s, scene, true); })
            ->Iterations(kDrawnFrames)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
