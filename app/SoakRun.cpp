/*
 * Plays the program headless, launch after launch, until one frame budget is spent, and turns the
 * report's verdict into the exit code. The outer loop builds a world and its backend per launch;
 * the inner loop runs each frame as player input, world step, report, end of frame. The player,
 * the report and the random generator for launches outlive the worlds, so frame numbers, tallies
 * and samples run on across a quit.
 */
#include "app/SoakRun.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <random>

#include "app/PrefsLedger.h"
#include "app/SoakPlayer.h"
#include "app/SoakReport.h"
#include "app/WorldSetup.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"

namespace cb {

namespace {

constexpr uint64_t kDefaultSeed = 1;
constexpr uint64_t kDefaultFrames = 600;
constexpr double kFrameSeconds = 1.0 / 60.0;

// One launch: a fresh world as the command line asks, its seed moved on per launch.
std::unique_ptr<World> launch(const AppOptions& options, uint64_t launchNumber, std::mt19937_64& random) {
    AppOptions launchOptions = options;
    launchOptions.headless = true; // the ad network then keeps in step with the world's clock
    // Launch numbers start at 1, so a seed of 7 gives worlds seeded 8, 9, 10 and so on: launches
    // differ, yet a run can be repeated.
    launchOptions.seed = options.seed.value_or(kDefaultSeed) + launchNumber;
    if (!options.adFillRate) launchOptions.adFillRate = std::uniform_real_distribution<double>(0, 1)(random);
    auto world = std::make_unique<World>(worldOptionsFor(launchOptions));
    setUpWorld(*world, launchOptions);
    return world;
}

} // namespace

int runSoak(const AppOptions& options) {
    std::ofstream out(options.soakReportPath);
    if (!out) {
        logLine("Cannot write the soak report " + options.soakReportPath);
        return ExitCode::badArguments;
    }
    const uint64_t seed = options.seed.value_or(kDefaultSeed);
    const uint64_t lastFrame = options.frames.value_or(kDefaultFrames);
    std::mt19937_64 launchRandom(seed);
    SoakPlayer player(seed, options.scene);
    SoakReport report(out, options.soakSampleFrames);
    HeadlessSettings settings;
    settings.frameSeconds = options.frameSeconds.value_or(kFrameSeconds);

    const auto started = std::chrono::steady_clock::now();
    uint64_t frame = 0;
    for (uint64_t launchNumber = 1; frame < lastFrame; ++launchNumber) {
        std::unique_ptr<World> world = launch(options, launchNumber, launchRandom);
        // Declared after the world it is created from, so it is destroyed first.
        std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::create(*world, settings);
        if (!backend) return ExitCode::runFailed;
        world->system<RenderSystem>().setDrawPolicy(RenderSystem::DrawPolicy::OnRequest);
        // Launches keep to the scene asked for, if any; a relaunch after a quit starts from there too.
        const int firstScene = options.scene.empty() ? 0 : world->sceneIndex(options.scene);
        if (firstScene < 0) {
            logLine("No scene \"" + options.scene + "\" in the build");
            return ExitCode::badArguments;
        }
        // Attached before the scene opens, so the starting state is taken before the scene can
        // change a preference.
        world->system<PrefsLedger>().attach(out, frame, launchNumber); // the state as loaded
        world->openScene(firstScene);
        // Makes the report forget the last scene, so this launch's first frame counts as an entry
        // even into the same scene.
        report.launched(launchNumber);
        player.relaunched();
        while (frame < lastFrame && !world->app().quitRequested()) {
            // Counted before the step: frames are numbered from 1 up to and including lastFrame.
            ++frame;
            player.beforeFrame(*world);
            world->stepFrame(backend->nextFrameSeconds());
            report.afterFrame(frame, *world);
            backend->endFrame();
        }
        world->shutdown();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report.finish(frame, seconds, player.tally()) ? ExitCode::success : ExitCode::runFailed;
}

} // namespace cb
