#pragma once
namespace cb {

class World;

// The simple dimple: a rounded silicone board with three rows of four rainbow dimples, seen
// from a little below so the domes stand out; each pressed dimple shows the hollow beneath.
void buildSimpleDimpleScene(World& world);

} // namespace cb
