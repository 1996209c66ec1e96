#pragma once
namespace cb {
class World;
// Wooden blocks: a box of toy blocks (cubes, planks, wheels, a roof) seen face on. Pick any
// block up with a finger and drag it about, stack it, or throw it; blocks knock on each
// other and on the box.
void buildWoodBlocksScene(World& world);
} // namespace cb
