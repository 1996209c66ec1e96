#include "app/WorldSetup.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlPlatform.h"
#include "platform/engine/base/Log.h"
#include "scenes/SceneList.h"

namespace cb {

namespace {

constexpr const char* kBuildSettingsFile = "build_settings.json";

// The copy next to the program wins over the source tree's, so an installed build can
// carry its own.
void loadBuildSettings(World& world) {
    std::vector<std::string> candidates;
    if (const std::string folder = programFolder(); !folder.empty()) candidates.push_back(folder + kBuildSettingsFile);
    candidates.push_back(std::string(CALMBOX_ASSETS_DIR) + "/" + kBuildSettingsFile);
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [](const std::string& p) { return std::filesystem::exists(p); });
    if (found == candidates.end())
        logLine("No build settings file, using defaults");
    else
        world.settings().loadFile(*found);
    world.settings().declare("applicationIdentifier", world.app().applicationIdentifier());
    world.app().setApplicationIdentifier(world.settings().string("applicationIdentifier"));
}

} // namespace

WorldOptions worldOptionsFor(const AppOptions& options) {
    WorldOptions world;
    if (options.size) world.screenSize = *options.size;
    world.seed = options.seed.value_or(0);
    world.prefsPath = options.prefsPath.empty() ? defaultPrefsPath() : options.prefsPath;
    world.headless = options.headless;
    return world;
}

void setUpWorld(World& world, const AppOptions& options) {
    // To WorldOptions a seed of 0 means "from the clock"; asked for on the command line it
    // is a seed like any other.
    if (options.seed) world.random().seed(*options.seed);
    loadBuildSettings(world);
    if (options.adFillRate) world.settings().set("adFillRate", *options.adFillRate);
    registerScenes(world);
}

} // namespace cb
