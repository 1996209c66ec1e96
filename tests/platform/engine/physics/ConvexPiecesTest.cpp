/*
 * Checks how an outline is cut into convex pieces under a limit on corners per piece. Results are
 * judged by the number of pieces and by their summed signed area, which would be off if a piece
 * were missing. Pieces must run counter-clockwise whatever the winding of the outline.
 */
#include "platform/engine/physics/ConvexPieces.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

float totalArea(const std::vector<ConvexPiece>& pieces) {
    float sum = 0;
    for (const ConvexPiece& p : pieces) sum += doubleSignedArea(p) * 0.5f;
    return sum;
}

TEST(ConvexPieces, SplitsWhatOnePieceCannotHoldAndKeepsTheArea) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        size_t pieces;
        float area;
    };
    const std::vector<Case> cases = {
        {"convex square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"closing point repeated", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, 0, 0},
        {"two points", {{0, 0}, {1, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pieces = convexPieces(c.outline, 8, 1e-6f);
        // The L has six corners and is cut into 6 - 2 = 4 triangles with a total area of 2 + 1 =
        // 3; outlines without area give no pieces.
        EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        EXPECT_NEAR(totalArea(pieces), c.area, 1e-5f) << c.name;
        for (const ConvexPiece& p : pieces) EXPECT_GT(doubleSignedArea(p), 0) << c.name; // counter-clockwise
    }
}

TEST(ConvexPieces, ConvexOutlineWithTooManyCornersBecomesTriangles) {
    std::vector<Vec2> ring;
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) / 12.0f * 6.2831853f;
        ring.push_back({std::cos(a), std::sin(a)});
    }
    EXPECT_EQ(convexPieces(ring, 12, 1e-6f).size(), 1u);
    // Twelve corners exceed the limit of 8, so the ring becomes 12 - 2 = 10 triangles.
    const auto split = convexPieces(ring, 8, 1e-6f);
    EXPECT_EQ(split.size(), 10u);
    EXPECT_NEAR(totalArea(split), doubleSignedArea(ring) * 0.5f, 1e-4f);
}

} // namespace
} // namespace cb
