#pragma once
// Morph targets applied on the CPU: toys have few vertices and weights change rarely, so a
// blended copy re-uploaded on change costs less than a shader path that runs every frame.
#include <span>

#include "platform/engine/resources/Mesh.h"

namespace cb {

// Writes base plus every blend shape's deltas scaled by weight / 100 into out (all other
// arrays copied) and bumps out's version. Weights past the mesh's shapes are ignored;
// shapes without a weight count as 0. A shape whose delta count does not match the
// vertices is skipped.
void applyBlendShapes(const Mesh& base, std::span<const float> weights, Mesh& out);

} // namespace cb
