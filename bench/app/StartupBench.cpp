// Start-up to the first drawn headless frame (goal: under 150 ms a scene).
//
// InProcess: a world with the build's scenes, an offscreen GL context and the renderer, the
// first scene built and one frame drawn and read back; tear-down is not timed. Later
// iterations find the GL driver already loaded, as a second launch finds it in the cache.
// Scene/<name>: the same for every scene of the build, in one process, in build order, with
// counters for the first frame (built and drawn), the first screenshot (read back) and the
// screenshot saved as PNG; time is to the saved PNG. What the process made once and keeps
// (fonts, the sound kit's clips, painted sprites) is warm after the first iteration, as it is
// when the player opens a scene the second time.
// WholeRun: `calmbox --headless --frames 1 --screenshot 1:...` from exec to exit, so it also
// counts dynamic linking, writing the PNG and shutting down: an upper bound.
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

#include "scenes/SceneList.h"

#include "bench/SceneNames.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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

// Milliseconds from the start of a launch to each of its first milestones, summed over iterations.
struct Milestones {
    double firstFrame = 0, screenshot = 0, saved = 0;
};

void startScene(benchmark::State& state, const std::string& scene, const std::filesystem::path& png,
                Milestones& sum) {
    const Clock::time_point start = Clock::now();
    auto world = std::make_unique<cb::World>(cb::WorldOptions{.screenSize = {540, 960}, .seed = 1});
    cb::registerScenes(*world);
    auto backend = cb::HeadlessBackend::create(*world, {.render = true});
    if (!backend) return state.SkipWithError("no offscreen GL context");
    world->openScene(world->sceneIndex(scene));
    world->stepFrame(backend->nextFrameSeconds());
    cb::RenderSystem& render = world->system<cb::RenderSystem>();
    render.device()->waitIdle();
    const double firstFrame = secondsSince(start);
    const cb::Image frame = render.screenshot();
    const double screenshot = secondsSince(start);
    if (!frame.savePng(png.string())) return state.SkipWithError("cannot write the screenshot");
    const double saved = secondsSince(start);
    state.SetIterationTime(saved);
    sum.firstFrame += firstFrame * 1000.0;
    sum.screenshot += screenshot * 1000.0;
    sum.saved += saved * 1000.0;
}

void measureSceneStartup(benchmark::State& state, const std::string& scene) {
    const std::filesystem::path folder = scratchFolder();
    Milestones sum;
    for (auto _ : state) startScene(state, scene, folder / "first.png", sum);
    const auto average = [&](double total) { return benchmark::Counter(total / double(state.iterations())); };
    state.counters["firstFrameMs"] = average(sum.firstFrame);
    state.counters["screenshotMs"] = average(sum.screenshot);
    state.counters["savedMs"] = average(sum.saved);
    std::filesystem::remove_all(folder);
}

void BM_StartupWholeRun(benchmark::State& state) {
    const std::filesystem::path folder = scratchFolder();
    const std::string shot = "1:" + (folder / "first.png").string();
    const std::string prefs = (folder / "prefs.json").string();
    std::vector<std::string> words{CALMBOX_PROGRAM, "--headless", "--frames", "1",
                                   "--screenshot",  shot,         "--prefs",  prefs};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, CALMBOX_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start calmbox");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("calmbox failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupWholeRun)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    for (const std::string& scene : benchscenes::sceneNames())
        benchmark::RegisterBenchmark(("BM_StartupScene/" + scene).c_str(),
                                     [scene](benchmark::State& s) { measureSceneStartup(s, scene); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
