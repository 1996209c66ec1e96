/*
 * Checks the rounded solids of SoftSolids: that they are closed, face outwards, share their
 * vertices and are centred on the origin. The first test runs over a table of samples; the others
 * cover a notch too narrow for the asked rounding and an outline without area.
 */
#include <gtest/gtest.h>

#include "assets/art/MeshAnalysis.h"
#include "assets/art/Outline.h"
#include "assets/art/SoftSolids.h"

using namespace cb;

namespace {

struct Solid {
    const char* name;
    MeshPtr mesh;
    double volume; // of the shape without its roundings, an upper bound
};

// The dome's bound is the cylinder around it, pi * r * r * h, and the outlines' areas are taken
// without sign so that winding does not matter.
std::vector<Solid> solids() {
    const std::vector<Vec2> heart = Outline::heart(3.0f);
    const std::vector<Vec2> star = Outline::star(5, 0.8f, 1.7f);
    return {
        {"bar", SoftSolids::bar({4, 1.5f, 2.6f}, 0.35f), 4 * 1.5 * 2.6},
        {"heart", SoftSolids::pillow(SoftSolids::softened(heart, 6), 1.4f, 0.3f), std::abs(Outline::signedArea(heart)) * 1.4},
        {"star", SoftSolids::pillow(star, 1.2f, 0.25f), std::abs(Outline::signedArea(star)) * 1.2},
        {"dome", SoftSolids::dome(1.8f, 1.6f, 0.2f), 3.14159 * 1.8 * 1.8 * 1.6},
    };
}

TEST(SoftSolids, SolidsAreClosedFaceOutwardsAndSitOnTheCentreOfTheirBounds) {
    for (const Solid& solid : solids()) {
        const Mesh& mesh = *solid.mesh;
        EXPECT_TRUE(mesh.isValid()) << solid.name;
        EXPECT_TRUE(MeshAnalysis::isClosed(mesh)) << solid.name << " open edges " << MeshAnalysis::openEdgeCount(mesh);
        // Shared vertices: the index buffer alone closes the surface.
        const std::vector<uint32_t> welded = MeshAnalysis::weldedIds(mesh);
        for (uint32_t i = 0; i < mesh.vertexCount(); ++i) ASSERT_EQ(welded[i], i) << solid.name;
        const double volume = MeshAnalysis::signedVolume(mesh);
        // Rounding only takes material away. The bar's sharp volume is 15.6, so it must lie
        // between 9.36 and about 15.62, the extra 0.1% being for arithmetic error.
        EXPECT_GT(volume, solid.volume * 0.6) << solid.name;
        EXPECT_LT(volume, solid.volume * 1.001) << solid.name;
        EXPECT_NEAR(glm::length(mesh.bounds().center()), 0.0f, 1e-4f) << solid.name;
        EXPECT_LT(mesh.triangleCount(), 4000u) << solid.name;
    }
}

TEST(SoftSolids, ARimTooRoundForANotchIsRoundedLess) {
    // A lightly softened cusp is still far narrower than the asked rounding.
    const MeshPtr heart = SoftSolids::pillow(SoftSolids::softened(Outline::heart(3.0f), 4), 1.4f, 0.225f);
    EXPECT_TRUE(MeshAnalysis::isClosed(*heart));
    // Only the rounding may give way; the asked height stays.
    EXPECT_NEAR(heart->bounds().size().y, 1.4f, 1e-4f);
}

TEST(SoftSolids, AnOutlineThatCannotBeRaisedGivesAnEmptyMesh) {
    const std::vector<Vec2> line = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(SoftSolids::pillow(line, 1.0f)->triangleCount(), 0u);
}

} // namespace
