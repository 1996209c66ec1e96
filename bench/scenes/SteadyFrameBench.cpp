// One steady frame of every scene in the build: the scene is opened, left alone for a few
// seconds (intro tweens and first-use caches are done; a drawn run draws the last few of
// them, so textures and meshes are uploaded), then frames without input are measured.
//
//   BM_SteadyFrame/<scene>/undrawn   engine, physics and toy logic, no GL context
//   BM_SteadyFrame/<scene>/drawn     the same with every frame drawn offscreen (user interface included)
//
//   BM_SteadyFrame/<scene>/held      undrawn, a finger held on the middle of the screen, dragged in a small circle
//   BM_SteadyFrame/<scene>/taps      undrawn, a tap every few frames, each at another point of the play area
//
// Counter "allocs": operator new calls per measured frame, from any thread of the program
// (the software rasteriser's threads allocate with malloc and are not counted).
// Counter "scene": build index of the scene active while measuring (a scene may continue
// to another on its own, as the gate's continuations do).
#include <benchmark/benchmark.h>
#include <cmath>
#include <utility>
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

enum class Touching { None, Held, Taps };

constexpr int kTapEvery = 8;  // frames from one tap to the next
constexpr int kTapLength = 3; // frames a tap is held
constexpr int kTapPoints = 12;

// The input of measured frame `frame`: a held finger that circles 40 px around the middle,
// or taps on a grid of points in the middle of the screen (clear of the corner buttons and
// the banner).
void touchFor(cb::TestWorld& world, Touching touching, int frame) {
    const cb::Vec2 middle = cb::Vec2(world.screenSize()) * 0.5f;
    if (touching == Touching::Held) {
        const float angle = float(frame) * 0.2f;
        const cb::Vec2 at = middle + 40.0f * cb::Vec2(std::cos(angle), std::sin(angle));
        if (frame == 0) world.touch(1, at);
        else world.moveTouch(1, at);
    } else if (touching == Touching::Taps) {
        const int tap = frame / kTapEvery, into = frame % kTapEvery;
        const cb::Vec2 at = middle + cb::Vec2(float(tap % 4 - 1.5f) * 90.0f, float(tap / 4 % 3 - 1) * 160.0f);
        if (into == 0) world.touch(1, at);
        if (into == kTapLength) world.lift(1);
    }
}

void measureSteadyFrames(benchmark::State& state, const std::string& scene, bool drawn, Touching touching = Touching::None) {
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
    if (touching != Touching::None) { // one round of the input first: the first use of each path is not steady
        for (int frame = 0; frame < kTapEvery * kTapPoints; ++frame) {
            touchFor(world, touching, frame);
            world.step();
        }
        world.lift(1);
        world.step(kTapEvery);
    }
    const long before = benchalloc::allocations.load();
    int frame = 0;
    for (auto _ : state) {
        touchFor(world, touching, frame++);
        world.step();
    }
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
        for (const auto& [name, touching] : {std::pair{"held", Touching::Held}, std::pair{"taps", Touching::Taps}})
            benchmark::RegisterBenchmark(("BM_SteadyFrame/" + scene + "/" + name).c_str(),
                                         [scene, touching](benchmark::State& s) { measureSteadyFrames(s, scene, false, touching); })
                ->Iterations(kTapEvery * kTapPoints * 4)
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
