// Synthesising the whole sound kit, as the game does once at start.
#include <benchmark/benchmark.h>

#include "assets/sounds/SoundKit.h"

namespace {

void makeSoundKit(benchmark::State& state) {
    for (auto _ : state) {
        cb::SoundKit kit;
        benchmark::DoNotOptimize(kit);
    }
}

} // namespace

BENCHMARK(makeSoundKit)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
