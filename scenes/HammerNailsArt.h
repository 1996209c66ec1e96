#pragma once
// The pieces of the hammer board, drawn procedurally: planks of grained wood, steel nails,
// a heavy hammer with a hickory handle and a rubber grip, and the two effects of a strike
// (sparks off a nail head, splinters and dust off bare wood). For the scene builder.
#include <string>

#include "platform/engine.h"

namespace cb::hammerart {

// Wood with a long grain along the texture's u; `seed` varies the rings from plank to plank.
MaterialPtr woodGrain(const std::string& name, int seed);
// A plank `size` wide, tall and deep, its top face at local y = 0.
GameObject& addPlank(World& world, Transform& parent, const std::string& name, Vec3 size, Vec3 at, int seed);
// A nail's head and shank under `nail`: the head's underside at the nail's origin, the shank
// `shank` long below it.
void addNailArt(World& world, Transform& nail, float shank);

struct HammerSize {
    float reach = 4.2f;     // from the wrist (the frame's origin) to the head's axis, along +z
    float faceDrop = 0.75f; // from the handle's axis down to the striking face
};
// The hammer laid out as it strikes: the handle along +z, the head upright at the far end,
// its face down. Returns the head's object.
GameObject& addHammerArt(World& world, Transform& frame, const HammerSize& size);

// Bright sparks jumping off a struck nail head.
Template sparks();
// Wood chips and a puff of dust off a strike on bare wood.
Template splinters();

} // namespace cb::hammerart
