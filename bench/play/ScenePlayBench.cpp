// Every scene of the build through a scripted minute of play (bench/play/TenFingerScript.h):
// the engine and game logic of each frame, physics included, drawing excluded (no GL context
// is attached). Reported per scene: median, 99th percentile and slowest frame in the processor
// time of the frame's thread (which a busy machine's preemption does not inflate) and the 99th
// percentile by the wall clock, operator new calls per frame (median and mean), and how often
// the play left the scene (a finger that found a button to another scene); the scene is then
// opened again outside the measurement.
// CALMBOX_BENCH_FRAMES sets the frames played (default 3,600, a minute at 60 frames a second).
// `bench_play --write-input FILE` writes the same minute as an input script for the game
// (`calmbox --input FILE`), so whole-program runs play it too.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <time.h>
#include <vector>

#include "platform/engine/core/TestWorld.h"
#include "scenes/SceneList.h"

#include "bench/AllocationCount.h"
#include "bench/Measured.h"
#include "bench/play/TenFingerScript.h"

namespace {

using Clock = std::chrono::steady_clock;

double threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

int framesToPlay() {
    const char* text = std::getenv("CALMBOX_BENCH_FRAMES");
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 3600;
}

template <class T> double quantile(std::vector<T> values, double q) {
    if (values.empty()) return 0;
    const auto at = values.begin() + std::ptrdiff_t(q * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return double(*at);
}

double mean(const std::vector<long>& values) {
    double sum = 0;
    for (long v : values) sum += double(v);
    return values.empty() ? 0 : sum / double(values.size());
}

struct FrameRecord {
    std::vector<double> microseconds; // processor time of the thread
    std::vector<double> wallMicroseconds;
    std::vector<long> allocations;
    int leaves = 0;
};

// One frame of play, measured; a frame that left the scene is not kept, and the scene is
// opened again and settled before the next.
void playFrame(cb::TestWorld& world, benchscene::TenFingerScript& fingers, int sceneIndex, int frame,
               FrameRecord& record) {
    for (const cb::InputEvent& event : fingers.eventsAt(frame)) world.input().post(event);
    const long allocsBefore = benchalloc::allocations.load(std::memory_order_relaxed);
    const Clock::time_point start = Clock::now();
    const double cpuStart = threadMicroseconds();
    benchmeasure::region([&] { world.step(); });
    const double us = threadMicroseconds() - cpuStart;
    const double wall = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const long allocs = benchalloc::allocations.load(std::memory_order_relaxed) - allocsBefore;
    if (world.activeScene().buildIndex() == sceneIndex && !world.sceneChangePending()) {
        record.microseconds.push_back(us);
        record.wallMicroseconds.push_back(wall);
        record.allocations.push_back(allocs);
        return;
    }
    ++record.leaves;
    world.openScene(sceneIndex);
    world.step(2);
}

void playMinute(benchmark::State& state, int sceneIndex) {
    const int frames = framesToPlay();
    for (auto _ : state) {
        cb::TestWorld world;
        cb::registerScenes(world);
        world.openScene(sceneIndex);
        world.step(2);
        benchscene::TenFingerScript fingers(world.screenSize());
        FrameRecord record;
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < frames; ++frame) playFrame(world, fingers, sceneIndex, frame, record);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["median_us"] = quantile(record.microseconds, 0.5);
        state.counters["p99_us"] = quantile(record.microseconds, 0.99);
        state.counters["max_us"] = quantile(record.microseconds, 1.0);
        state.counters["wall_p99_us"] = quantile(record.wallMicroseconds, 0.99);
        state.counters["allocs_median"] = quantile(record.allocations, 0.5);
        state.counters["allocs_mean"] = mean(record.allocations);
        state.counters["frames"] = double(record.microseconds.size());
        state.counters["leaves"] = record.leaves;
    }
}

std::string scriptLine(int frame, const cb::InputEvent& e) {
    using Type = cb::InputEvent::Type;
    const std::string at = " " + std::to_string(int(e.position.x)) + " " + std::to_string(int(e.position.y));
    const std::string finger = " " + std::to_string(e.fingerId);
    const std::string stamp = std::to_string(frame + 1) + " "; // the game counts frames from 1
    switch (e.type) {
    case Type::PointerDown: return stamp + "down" + at;
    case Type::PointerMove: return stamp + "move" + at;
    case Type::PointerUp: return stamp + "up" + at;
    case Type::TouchDown:
    case Type::TouchMove: return stamp + "touch" + finger + at;
    default: return stamp + "lift" + finger;
    }
}

int writeInputScript(const char* path) {
    std::ofstream out(path);
    benchscene::TenFingerScript fingers(cb::WorldOptions{}.screenSize);
    out << "# A minute of ten-finger play (bench/play/TenFingerScript.h)\n";
    for (int frame = 0, frames = framesToPlay(); frame < frames; ++frame)
        for (const cb::InputEvent& event : fingers.eventsAt(frame)) out << scriptLine(frame, event) << '\n';
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-input") == 0) return writeInputScript(argv[2]);
    benchmark::Initialize(&argc, argv);
    cb::TestWorld probe;
    cb::registerScenes(probe);
    const std::vector<cb::SceneEntry>& scenes = probe.sceneList();
    for (size_t i = 0; i < scenes.size(); ++i)
        benchmark::RegisterBenchmark(("BM_ScenePlay/" + scenes[i].name).c_str(),
                                     [i](benchmark::State& state) { playMinute(state, int(i)); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
