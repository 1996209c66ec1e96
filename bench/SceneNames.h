#pragma once
// The names of the build's scenes, in build order, for benchmarks that run every scene.
#include <string>
#include <vector>

#include "platform/engine/core/World.h"
#include "scenes/SceneList.h"

namespace benchscenes {

inline std::vector<std::string> sceneNames() {
    cb::World world;
    cb::registerScenes(world);
    std::vector<std::string> names;
    for (const cb::SceneEntry& scene : world.sceneList()) names.push_back(scene.name);
    return names;
}

} // namespace benchscenes
