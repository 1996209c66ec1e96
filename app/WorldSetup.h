#pragma once
// The world of one launch of the program as the command line asks for it: its options, then
// the seed, the build settings, the ad fill and the build's scenes.
#include "app/AppOptions.h"
#include "platform/engine/core/World.h"

namespace cb {

WorldOptions worldOptionsFor(const AppOptions& options);
// Call once on a fresh world, before any scene opens.
void setUpWorld(World& world, const AppOptions& options);

} // namespace cb
