/*
 * Cuts four rounded solids with three axis-aligned planes each and checks that both halves are
 * closed and together keep the volume of the whole.
 */
#include <gtest/gtest.h>

#include "assets/art/MeshAnalysis.h"
#include "assets/art/Outline.h"
#include "assets/art/SoftSolids.h"
#include "platform/slicing/MeshSlicer.h"

using namespace cb;

namespace {

// The soft solids the soap bars are made of, cut by the planes a cutter uses.
std::vector<std::pair<const char*, MeshPtr>> solids() {
    // The names appear in failure messages, to tell which solid broke.
    return {
        {"bar", SoftSolids::bar({4, 1.5f, 2.6f}, 0.35f)},
        {"heart", SoftSolids::pillow(SoftSolids::softened(Outline::heart(3.0f), 6), 1.4f, 0.3f)},
        {"star", SoftSolids::pillow(Outline::star(5, 0.8f, 1.7f), 1.2f, 0.25f)},
        {"dome", SoftSolids::dome(1.8f, 1.6f, 0.2f)},
    };
}

TEST(SoapBarMeshes, SoftSolidsCutIntoClosedHulls) {
    MeshSlicer slicer;
    for (const auto& [name, mesh] : solids()) {
        for (const Vec3& normal : {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
            // The plane's point has the same offset on each axis, so none of the three planes
            // passes through the origin.
            const auto cut = slicer.slice(*mesh, Vec3(0.13f), normal);
            ASSERT_TRUE(cut) << name;
            EXPECT_TRUE(MeshAnalysis::isClosed(cut->frontHull)) << name;
            EXPECT_TRUE(MeshAnalysis::isClosed(cut->backHull)) << name;
            // A hull can be closed and still have lost or gained material, so the volumes are
            // compared too, within a thousandth of the uncut solid's volume.
            EXPECT_NEAR(MeshAnalysis::signedVolume(cut->frontHull) + MeshAnalysis::signedVolume(cut->backHull),
                        MeshAnalysis::signedVolume(*mesh), 1e-3 * MeshAnalysis::signedVolume(*mesh))
                << name;
        }
    }
}

} // namespace
