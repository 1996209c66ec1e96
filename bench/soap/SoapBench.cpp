// Frames of the soap game: engine, physics and game logic with the bars' real meshes, no
// drawing (no GL context is attached). The level and dicing benchmarks report the slowest
// frame as their time (manual time), so the dicing frames are what they measure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/render/MeshFilter.h"
#include "scenes/SoapCuttingScene.h"
#include "scenes/SoapDesigns.h"
#include "soap/Cutter.h"
#include "soap/GameController.h"
#include "soap/SoapManager.h"

namespace {

double timedStep(cb::TestWorld& world) {
    const auto start = std::chrono::steady_clock::now();
    world.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Cutter* currentCutter(cb::World& world) {
    SoapManager* manager = world.findObjectOfType<SoapManager>();
    return manager ? manager->gameObject().getComponentInChildren<Cutter>() : nullptr;
}

void openSoapScene(cb::TestWorld& world) {
    world.addScene("SoapCutting", cb::buildSoapCuttingScene);
    world.openScene(0);
}

// Cutting one stage of each design, from its layer cut to its standing cells.
void BM_SoapStageDicingSlowestFrame(benchmark::State& state) {
    const cb::SoapDesign& design = cb::soapDesigns()[size_t(state.range(0))];
    const cb::Template soap = cb::soapTemplate(design);
    size_t triangles = 0;
    for (auto _ : state) {
        cb::TestWorld world;
        cb::GameObject& manager = world.createObject("SoapManager");
        manager.addComponent<SoapManager>();
        const auto start = std::chrono::steady_clock::now();
        world.instantiate(soap, &manager.transform());
        double slowest = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        triangles = currentCutter(world)->getComponent<cb::MeshFilter>()->sharedMesh->triangleCount();
        while (!currentCutter(world)->canCut) slowest = std::max(slowest, timedStep(world));
        state.SetIterationTime(slowest);
    }
    state.SetLabel(design.name);
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_SoapStageDicingSlowestFrame)->DenseRange(0, 8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole level played with the knife: strokes over the bar until the level is raised; the
// time is the level's slowest frame.
void BM_SoapLevelSlowestFrame(benchmark::State& state) {
    for (auto _ : state) {
        cb::TestWorld world{cb::WorldOptions{{540, 960}, 3, "", true}};
        openSoapScene(world);
        world.step(2);
        const cb::Vec2 screen(world.screenSize());
        const cb::Vec2 rest = screen * cb::Vec2(0.5f, 0.41f);
        double slowest = 0;
        for (int stroke = 0; stroke < 12 && GameController::LEVEL == 0; ++stroke) {
            cb::Vec2 p = rest;
            world.input().pointerDown(p);
            slowest = std::max(slowest, timedStep(world));
            for (int i = 0; i < 20; ++i) {
                p.y += 0.03f * screen.y;
                world.input().pointerMove(p);
                slowest = std::max(slowest, timedStep(world));
            }
            for (int k = 0; k < 140; ++k) {
                p = {rest.x + 0.42f * screen.x * std::sin(float(k) * 0.15f), p.y - 0.003f * screen.y};
                world.input().pointerMove(p);
                slowest = std::max(slowest, timedStep(world));
            }
            world.input().pointerUp(p);
            for (int i = 0; i < 3; ++i) slowest = std::max(slowest, timedStep(world));
        }
        while (GameController::LEVEL == 0 && world.time().frameCount < 4000) slowest = std::max(slowest, timedStep(world));
        if (GameController::LEVEL == 0) state.SkipWithError("the level did not finish");
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(BM_SoapLevelSlowestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// A frame with the cells of a stage standing and the knife at rest.
void BM_SoapSteadyFrame(benchmark::State& state) {
    cb::TestWorld world{cb::WorldOptions{{540, 960}, 3, "", true}};
    openSoapScene(world);
    world.step();
    while (!currentCutter(world)->canCut) world.step();
    world.step(60);
    for (auto _ : state) world.step();
}
BENCHMARK(BM_SoapSteadyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
