// Start-up to the first drawn headless frame (goal: every scene's first screenshot under
// 150 ms, median of 15, whole program).
//
// WholeRun/<scene>: what a player or a CI job starts, `calmbox --headless --frames 1
// --scene S --screenshot 1:F`, timed from exec to the PNG being in place (the writer renames
// it into place whole, so its arrival is watched for) and to exit, medians of 15 launches;
// the iteration time is exec to the PNG, and the counters are the medians (the benchmark's own
// mean sits beside them) with the processor time the launch used (user + system, far less
// sensitive to the machine's load than the wall clock).
// InProcess: a world with the build's scenes, an offscreen GL context and the renderer, the
// first scene built and one frame drawn and read back; tear-down is not timed. Later
// iterations find the GL driver already loaded, as a second launch finds it in the cache.
// Scene/<name>: the same for every scene of the build, in one process, in build order, with
// counters for the first frame (built and drawn), the first screenshot (read back) and the
// screenshot saved as PNG, means and medians; time is to the saved PNG. What the process made
// once and keeps (fonts, the sound kit's clips, painted sprites) is warm after the first
// iteration, as it is when the player opens a scene the second time.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

#include "bench/SceneNames.h"
#include "scenes/SceneList.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 15;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double millisecondsSince(Clock::time_point start) { return secondsSince(start) * 1000.0; }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::filesystem::path scratchFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("calmbox-app-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_StartupInProcess(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto world = std::make_unique<cb::World>(cb::WorldOptions{.screenSize = {540, 960}, .seed = 1});
        cb::registerScenes(*world);
        auto backend = cb::HeadlessBackend::create(*world, {.render = true});
        if (!backend) {
            state.SkipWithError("no offscreen GL context");
            return;
        }
        world->openScene(0);
        world->stepFrame(backend->nextFrameSeconds());
        const cb::Image frame = world->system<cb::RenderSystem>().screenshot(); // waits for the GPU
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(frame.bytes().data());
        backend.reset();
        world.reset();
    }
}
BENCHMARK(BM_StartupInProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Milliseconds from the start of a launch to each of its first milestones, one entry an iteration.
struct Milestones {
    std::vector<double> firstFrame, screenshot, saved;
};

void startScene(benchmark::State& state, const std::string& scene, const std::filesystem::path& png,
                Milestones& times) {
    const Clock::time_point start = Clock::now();
    auto world = std::make_unique<cb::World>(cb::WorldOptions{.screenSize = {540, 960}, .seed = 1});
    cb::registerScenes(*world);
    auto backend = cb::HeadlessBackend::create(*world, {.render = true});
    if (!backend) return state.SkipWithError("no offscreen GL context");
    world->openScene(world->sceneIndex(scene));
    world->stepFrame(backend->nextFrameSeconds());
    cb::RenderSystem& render = world->system<cb::RenderSystem>();
    render.device()->waitIdle();
    times.firstFrame.push_back(millisecondsSince(start));
    const cb::Image frame = render.screenshot();
    times.screenshot.push_back(millisecondsSince(start));
    if (!frame.savePng(png.string())) return state.SkipWithError("cannot write the screenshot");
    times.saved.push_back(millisecondsSince(start));
    state.SetIterationTime(secondsSince(start));
}

void measureSceneStartup(benchmark::State& state, const std::string& scene) {
    const std::filesystem::path folder = scratchFolder();
    Milestones times;
    for (auto _ : state) startScene(state, scene, folder / "first.png", times);
    const auto report = [&](const char* name, const std::vector<double>& values) {
        state.counters[std::string(name) + "Ms"] = mean(values);
        state.counters[std::string(name) + "MedianMs"] = median(values);
    };
    report("firstFrame", times.firstFrame);
    report("screenshot", times.screenshot);
    report("saved", times.saved);
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------- whole program

struct Launch {
    double screenshotMs = 0, exitMs = 0, cpuMs = 0;
};

// Watches `folder` for a file renamed into it under `name`.
class ArrivalWatch {
public:
    ArrivalWatch(const std::filesystem::path& folder, std::string name)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~ArrivalWatch() {
        if (fd_ >= 0) close(fd_);
    }
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    // True when the file arrived within `timeoutMs`.
    bool wait(int timeoutMs) const {
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (poll(&p, 1, int(std::max<int64_t>(1, left.count()))) <= 0) continue;
            if (arrivedInEvents()) return true;
        }
        return false;
    }

private:
    bool arrivedInEvents() const {
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = read(fd_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len && name_ == event->name) return true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        return false;
    }

    int fd_;
    std::string name_;
};

std::optional<Launch> launch(const std::vector<std::string>& words, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    const ArrivalWatch watch(png.parent_path(), png.filename().string());
    std::vector<std::string> copy = words;
    std::vector<char*> argv;
    for (std::string& w : copy) argv.push_back(w.data());
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, CALMBOX_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    Launch times;
    const bool arrived = watch.wait(30'000);
    times.screenshotMs = millisecondsSince(start);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    times.exitMs = millisecondsSince(start);
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    times.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    if (!arrived || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return times;
}

void measureWholeRun(benchmark::State& state, const std::string& scene) {
    const std::filesystem::path folder = scratchFolder();
    const std::filesystem::path png = folder / "first.png";
    const std::vector<std::string> words{CALMBOX_PROGRAM, "--headless",
                                         "--frames",      "1",
                                         "--scene",       scene,
                                         "--seed",        "1",
                                         "--screenshot",  "1:" + png.string(),
                                         "--prefs",       (folder / "prefs.json").string()};
    std::vector<double> screenshot, exit, cpu;
    for (auto _ : state) {
        const std::optional<Launch> times = launch(words, png);
        if (!times) {
            state.SkipWithError("calmbox failed or wrote no screenshot");
            break;
        }
        std::filesystem::remove(folder / "prefs.json"); // every launch is a first launch
        state.SetIterationTime(times->screenshotMs / 1000.0);
        screenshot.push_back(times->screenshotMs);
        exit.push_back(times->exitMs);
        cpu.push_back(times->cpuMs);
    }
    state.counters["screenshotMedianMs"] = median(screenshot);
    state.counters["exitMedianMs"] = median(exit);
    state.counters["cpuMedianMs"] = median(cpu);
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> scenes = benchscenes::sceneNames();
    for (const std::string& scene : scenes)
        benchmark::RegisterBenchmark(("BM_StartupScene/" + scene).c_str(),
                                     [scene](benchmark::State& s) { measureSceneStartup(s, scene); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    for (const std::string& scene : scenes)
        benchmark::RegisterBenchmark(("BM_StartupWholeRun/" + scene).c_str(),
                                     [scene](benchmark::State& s) { measureWholeRun(s, scene); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kLaunches);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
