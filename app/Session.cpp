#include "app/Session.h"

#include <iostream>
#include <thread>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/backend/headless/SceneDump.h"
#include "platform/backend/sdl/SdlWindowBackend.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include "app/ComponentStates.h"
#include "app/FrameCaptures.h"
#include "app/FrameLoop.h"
#include "app/SoakRun.h"
#include "app/WorldSetup.h"
#include "scenes/SceneList.h"

namespace cb {

namespace {

constexpr uint64_t kHeadlessDefaultFrames = 600;
constexpr double kHeadlessDefaultFrameSeconds = 1.0 / 60.0;

// ---------------------------------------------------------------- before the world

std::optional<InputScript> loadInputScript(const std::string& path) {
    if (path.empty()) return InputScript{};
    InputScript::Result result = InputScript::load(path);
    if (result) return std::move(result.script);
    const InputScriptError& error = *result.error;
    if (error.line == 0)
        logLine("Bad input script " + path + ": " + error.message);
    else
        logLine("Bad input script " + path + ", line " + std::to_string(error.line) + ": " + error.message);
    return std::nullopt;
}

std::optional<uint64_t> lastFrameOf(const AppOptions& options) {
    if (options.frames) return options.frames;
    if (options.headless) return kHeadlessDefaultFrames;
    return std::nullopt;
}

bool capturesFit(const FrameCaptures& captures, const std::optional<uint64_t>& lastFrame) {
    if (!lastFrame || captures.lastFrame() <= *lastFrame) return true;
    logLine("A capture is asked for frame " + std::to_string(captures.lastFrame()) + ", after the last frame " +
            std::to_string(*lastFrame) + " of the run");
    return false;
}

void printSceneList(const World& world) {
    const std::vector<SceneEntry>& scenes = world.sceneList();
    for (size_t i = 0; i < scenes.size(); ++i) std::cout << i << ' ' << scenes[i].name << '\n';
}

// A scene name first, then a build index; -1 (logged) when neither matches.
int resolveScene(const World& world, const std::string& text) {
    if (text.empty()) return 0;
    if (const int byName = world.sceneIndex(text); byName >= 0) return byName;
    const bool digits = text.find_first_not_of("0123456789") == std::string::npos && text.size() < 10;
    if (digits && std::stoi(text) < int(world.sceneList().size())) return std::stoi(text);
    std::string known;
    for (const SceneEntry& scene : world.sceneList()) known += (known.empty() ? "" : ", ") + scene.name;
    logLine("No scene \"" + text + "\" in the build (scenes: " + known + ")");
    return -1;
}

// User-interface elements sit where their screen rectangle is, not where the camera
// would project their transform; built-in components show their visible state.
SceneDump sceneDump() {
    SceneDump dump;
    dump.addScreenPointProvider(ui::RectTransform::screenCenterOf);
    addBuiltInStateReaders(dump);
    return dump;
}

// ---------------------------------------------------------------- running

// The built-in fonts, which nearly every first frame draws with, made on a thread of their
// own while the GL driver starts and the first scene is built. The frame that needs one
// first waits for it if it is not ready yet.
std::jthread buildFontsAhead() {
    return std::jthread([] {
        ui::Text::builtinFont(ui::FontStyle::Normal);
        ui::Text::builtinFont(ui::FontStyle::Bold);
    });
}

// Runs the frames of a world whose first scene is open.
template <FrameBackend Backend> int runWith(World& world, Backend& backend, FramePlan& plan) {
    const uint64_t lastFrameRun = runFrames(world, backend, plan);
    world.shutdown();
    return plan.captures.finish(lastFrameRun, world) ? ExitCode::success : ExitCode::runFailed;
}

int runHeadless(World& world, const AppOptions& options, int sceneIndex, FramePlan& plan) {
    HeadlessSettings settings;
    settings.frameSeconds = options.frameSeconds.value_or(kHeadlessDefaultFrameSeconds);
    settings.render = plan.captures.wantsScreenshots();
    settings.msaaSamples = options.msaaSamples.value_or(settings.msaaSamples);
    // The GL driver starts on a thread of its own while the first scene is built.
    std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::start(world, settings);
    // Nobody looks at a headless frame that is not captured.
    world.system<RenderSystem>().setDrawPolicy(RenderSystem::DrawPolicy::OnRequest);
    world.openScene(sceneIndex);
    if (!backend->finishStart()) {
        world.shutdown();
        return ExitCode::runFailed;
    }
    return runWith(world, *backend, plan);
}

int runWindowed(World& world, const AppOptions& options, int sceneIndex, FramePlan& plan) {
    SdlWindowSettings settings;
    settings.size = options.size;
    settings.fixedFrameSeconds = options.frameSeconds;
    settings.msaaSamples = options.msaaSamples;
    // A run that takes captures is a check: it steps and sizes frames like a headless run,
    // so the same command gives the same pictures with or without a window, on any display.
    if (plan.captures.lastFrame() > 0) {
        if (!settings.size) settings.size = WorldOptions{}.screenSize;
        if (!settings.fixedFrameSeconds) settings.fixedFrameSeconds = kHeadlessDefaultFrameSeconds;
    }
    std::unique_ptr<SdlWindowBackend> backend = SdlWindowBackend::create(world, settings);
    if (!backend) return ExitCode::runFailed;
    world.openScene(sceneIndex);
    return runWith(world, *backend, plan);
}

int listScenes() {
    World world; // memory-only preferences: listing touches no saved state
    registerScenes(world);
    printSceneList(world);
    return ExitCode::success;
}

} // namespace

int runSession(const AppOptions& options) {
    if (!options.logPath.empty() && !debugLog().openFile(options.logPath)) {
        logLine("Cannot open the log file " + options.logPath);
        return ExitCode::badArguments;
    }
    if (options.listScenes) return listScenes();
    if (!options.soakReportPath.empty()) return runSoak(options);

    std::optional<InputScript> script = loadInputScript(options.inputScriptPath);
    if (!script) return ExitCode::badArguments;
    FrameCaptures captures(options.screenshots, options.dumps, sceneDump());
    FramePlan plan{lastFrameOf(options), std::move(*script), captures};
    if (!capturesFit(captures, plan.lastFrame)) return ExitCode::badArguments;

    World world(worldOptionsFor(options));
    setUpWorld(world, options);
    const int sceneIndex = resolveScene(world, options.scene);
    if (sceneIndex < 0) return ExitCode::badArguments;

    const bool draws = !options.headless || captures.wantsScreenshots();
    const std::jthread fonts = draws ? buildFontsAhead() : std::jthread();
    return options.headless ? runHeadless(world, options, sceneIndex, plan)
                            : runWindowed(world, options, sceneIndex, plan);
}

} // namespace cb
