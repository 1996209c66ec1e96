#pragma once
namespace cb {

class World;

// The flower: a daisy on its stem, face on; every tapped petal drops, and a fresh ring of
// petals grows round the golden heart after the last one.
void buildFlowerScene(World& world);

} // namespace cb
