#pragma once
// The two surfaces of the clicky toys, on the art direction's looks (ArtPalette): soft-touch
// plastic, and brushed metal with fine streaks in its texture. Each call returns a new
// material the caller may tune.
//
// Main thread, inside a scene builder (the streak texture is drawn once and shared).
#include <string>

#include "assets/art/ArtPalette.h"
#include "platform/engine/render/Material.h"

namespace cb {

MaterialPtr softTouchPlastic(const std::string& name, Color colour);
MaterialPtr brushedMetal(const std::string& name, Color tint = ArtPalette::metal);

} // namespace cb
