#pragma once
// The toys the collection "Main" offers and the tiles of the hub "mainScreen", in the order
// they are shown. A new toy joins with one line in ToyCatalog.cpp; an entry whose scene is
// not in the build is left out, so the menus only ever offer what can be opened.
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class World;

struct MenuEntry {
    std::string scene;
    std::string title;
    std::string blurb;
    Color color;
};

// Entries of `entries` whose scene is in the world's build.
std::vector<MenuEntry> inBuild(const World& world, const std::vector<MenuEntry>& entries);

const std::vector<MenuEntry>& toyCatalog();
const std::vector<MenuEntry>& hubTiles();

} // namespace cb
