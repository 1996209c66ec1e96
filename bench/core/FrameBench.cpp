// The cost of one frame of the engine core: components updating and timed sequences
// resuming, with nothing else in the world.
#include <benchmark/benchmark.h>

#include "platform/engine/core/TestWorld.h"

namespace {

struct Ticker : cb::Component {
    int updates = 0;
    int resumes = 0;
    void onUpdate() override { ++updates; }
    cb::Sequence tick() {
        for (;;) {
            co_await cb::nextFrame();
            ++resumes;
        }
    }
    cb::Sequence wait() {
        for (;;) {
            co_await cb::waitSeconds(0.25);
            ++resumes;
        }
    }
};

void fill(cb::World& world, int count, bool everyFrame) {
    for (int i = 0; i < count; ++i) {
        auto& t = world.createObject("T" + std::to_string(i)).addComponent<Ticker>();
        t.startSequence(everyFrame ? t.tick() : t.wait());
    }
}

// Every component updates and resumes its sequence every frame.
void BM_FrameComponentsAndSequencesEveryFrame(benchmark::State& state) {
    cb::TestWorld world;
    fill(world, int(state.range(0)), true);
    world.step(2);
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameComponentsAndSequencesEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Sequences waiting on a timer (checked every frame, resumed four times a second).
void BM_FrameComponentsAndWaitingSequences(benchmark::State& state) {
    cb::TestWorld world;
    fill(world, int(state.range(0)), false);
    world.step(2);
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameComponentsAndWaitingSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
