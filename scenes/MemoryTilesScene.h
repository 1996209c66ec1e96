#pragma once
namespace cb {
class World;
// A table of face-down picture tiles that turn over in 3D; find every pair.
void buildMemoryTilesScene(World& world);
} // namespace cb
