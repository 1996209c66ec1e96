#pragma once
namespace cb {
class World;
// Shuffleboard: three weighted pucks on a long polished board with painted scoring zones.
// Slide any of them about under a finger (one finger each); they hiss along the wax.
void buildShuffleboardScene(World& world);
} // namespace cb
