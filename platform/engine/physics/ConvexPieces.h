#pragma once
// Splitting a simple polygon into convex pieces that a 2D physics library can take: the
// polygon itself when it is convex and small enough, else the triangles of an ear clipping.
// Either winding is accepted; pieces come out counter-clockwise. Repeated points are
// dropped; slivers thinner than minArea are left out.
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

using ConvexPiece = std::vector<Vec2>;

// Empty when the outline crosses itself or has no area.
std::vector<ConvexPiece> convexPieces(const std::vector<Vec2>& outline, size_t maxCorners, float minArea);

// Twice the signed area: positive for counter-clockwise.
float doubleSignedArea(const std::vector<Vec2>& outline);

} // namespace cb
