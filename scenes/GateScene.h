#pragma once
// Scene index 0, "Gate": the privacy and age consent asked on the first launch, with the
// data-use notice over it until the player closes it. Later launches pass straight through.
namespace cb {

class World;

void buildGateScene(World& world);

} // namespace cb
