#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/core/TestWorld.h"
#include "platform/tween.h"

namespace {

constexpr int kTweens = 1000;

// Loops forever so that every frame measured advances all of them.
void startPositionTweens(cb::World& world, bool underParents) {
    cb::Transform* parent = underParents ? &world.createObject("Board").transform() : nullptr;
    for (int i = 0; i < kTweens; ++i) {
        cb::GameObject& obj = world.createObject("Bubble" + std::to_string(i), parent);
        cb::tween::move(obj.transform(), {float(i % 40), float(i / 40), 5}, 0.5 + 0.001 * i)
            .setLoops(-1, cb::LoopType::Yoyo);
    }
}

// A whole frame of a world whose only work is the tweens.
void BM_FrameWith1000PositionTweens(benchmark::State& state) {
    cb::TestWorld world;
    startPositionTweens(world, state.range(0) != 0);
    world.step(2);
    for (auto _ : state) world.stepFrame(1.0 / 60.0);
    state.counters["tweens"] = double(cb::TweenSystem::of(world).activeCount());
}
BENCHMARK(BM_FrameWith1000PositionTweens)
    ->ArgName("underParent")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
