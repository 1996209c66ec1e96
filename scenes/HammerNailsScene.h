#pragma once
namespace cb {
class World;
// "HammerNails": a wooden board with a random set of nails and a heavy hammer that swings at
// every tap; a button brings a fresh set.
void buildHammerNailsScene(World& world);
} // namespace cb
