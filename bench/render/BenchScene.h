#pragma once
// Scenes for the render benchmark and the look check, built from the procedural art kit.
#include "platform/engine/core/Camera.h"
#include "platform/engine/core/World.h"

namespace cb::bench {

// A perspective main camera at the origin's front, looking along +Z at the scene.
Camera& addCamera(World& world, Color background);
// `sprites` sprites and `meshes` lit meshes spread over the view, seeded, so every run
// draws the same frame.
void fillCrowd(World& world, int sprites, int meshes);
// A small arrangement of toys (lit meshes over a sprite board) for judging the look.
void buildShowcase(World& world);

} // namespace cb::bench
