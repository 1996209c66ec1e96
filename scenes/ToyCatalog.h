#pragma once
// The toys of the collection and the tiles of the hub "mainScreen", in the order they are
// shown. A toy is declared once, in toyCatalog(): that one line puts its scene in the build
// (scenes/SceneList.cpp adds every entry) and its tile in the toy box of "Main".
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"
#include "scenes/ToyIcon.h"

namespace cb {

class World;

using SceneBuilder = std::function<void(World&)>;

struct MenuEntry {
    std::string scene;
    std::string title;
    std::string blurb;
    Color color;
    SceneBuilder build; // builds the scene; empty for a tile whose scene is registered elsewhere
    IconPainter icon = nullptr; // the picture on its tile; a plain ball without one
};

// Entries of `entries` whose scene is in the world's build.
std::vector<MenuEntry> inBuild(const World& world, const std::vector<MenuEntry>& entries);

// Every toy of the collection, with the builder of its scene.
const std::vector<MenuEntry>& toyCatalog();
// The hub's tiles: the toy box and the games that stand beside it.
const std::vector<MenuEntry>& hubTiles();

} // namespace cb
