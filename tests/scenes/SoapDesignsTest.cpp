/*
 * Follows each soap design from its table entry to a playable bar: the drawn mesh, the coarse
 * collider, the instantiated template and the cap a cut leaves. The first two tests measure meshes
 * directly, with no world. The last two instantiate templates in one shared TestWorld and destroy
 * each root before the next design, so no two bars stand in it together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/art/MeshAnalysis.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/slicing/MeshSlicer.h"
#include "scenes/SoapDesigns.h"
#include "soap/Cutter.h"

using namespace cb;

namespace {

// The largest difference on one channel, not a distance; alpha is ignored. (1, 0.9, 0.8) against
// (1, 0.7, 0.75) gives 0.2.
float colourGap(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

TEST(SoapDesigns, NineDistinctBarsAreClosedCentredAndSizedAsDesigned) {
    const std::vector<SoapDesign>& designs = soapDesigns();
    ASSERT_EQ(designs.size(), 9u);
    // Sets drop duplicates, so nine names means no name repeats, while the nine bars share five
    // shapes.
    std::set<std::string> names;
    std::set<int> shapes;
    for (const SoapDesign& design : designs) {
        names.insert(design.name);
        shapes.insert(int(design.shape));
        const MeshPtr mesh = soapMesh(design);
        EXPECT_TRUE(MeshAnalysis::isClosed(*mesh)) << design.name;
        // A closed mesh can still be inside out; a positive signed volume shows its triangles face
        // outwards.
        EXPECT_GT(MeshAnalysis::signedVolume(*mesh), 0) << design.name;
        EXPECT_NEAR(glm::length(mesh->bounds().center()), 0, 1e-3f) << design.name; // the pivot at the centre
        EXPECT_NEAR(mesh->bounds().size().y, design.size.y, 1e-3f) << design.name;
        // Width may stray by 8%, unlike height: a bar designed 2 wide may measure 1.84 to 2.16.
        EXPECT_NEAR(mesh->bounds().size().x, design.size.x, design.size.x * 0.08f) << design.name;
        // Holds both ways: a plain bar must carry no vertex colours and a patterned one must carry
        // some.
        EXPECT_EQ(mesh->colors.empty(), design.pattern == SoapDesign::Pattern::Plain) << design.name;
        EXPECT_GE(design.slices.x * design.slices.z, 16) << design.name;
    }
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(shapes.size(), 5u);
}

// The collider's solid is the drawn shape made coarse: closed, the same bounds within a few
// hundredths of the bar's size, and a small fraction of the triangles.
TEST(SoapDesigns, EachBarsColliderIsACoarseCloseFitOfItsShape) {
    for (const SoapDesign& design : soapDesigns()) {
        const MeshPtr drawn = soapMesh(design);
        const MeshPtr coarse = soapColliderMesh(design);
        EXPECT_TRUE(MeshAnalysis::isClosed(*coarse)) << design.name;
        EXPECT_GT(MeshAnalysis::signedVolume(*coarse), 0) << design.name;
        // Multiplying avoids integer division: 401 drawn triangles allow 100 coarse ones, not 101.
        EXPECT_LE(coarse->triangleCount() * 4, drawn->triangleCount()) << design.name;
        for (int axis = 0; axis < 3; ++axis) {
            // Scaled per axis, so a thin side gets a tighter limit than a long one.
            const float tolerance = 0.04f * design.size[axis];
            EXPECT_NEAR(coarse->bounds().min[axis], drawn->bounds().min[axis], tolerance) << design.name << axis;
            EXPECT_NEAR(coarse->bounds().max[axis], drawn->bounds().max[axis], tolerance) << design.name << axis;
        }
    }
}

TEST(SoapDesigns, ATemplateHoldsTheBarItsParentsAndTheHiddenItemInsideTheBar) {
    TestWorld world;
    for (const SoapDesign& design : soapDesigns()) {
        GameObject& root = world.instantiate(soapTemplate(design));
        const Cutter* cutter = root.getComponentInChildren<Cutter>();
        // Stops here on null, because the lines below dereference the cutter.
        ASSERT_NE(cutter, nullptr) << design.name;
        EXPECT_TRUE(cutter->toDestroyParent && cutter->finalPartsParent && cutter->toReveal) << design.name;
        const Bounds bar = cutter->gameObject().getComponent<MeshRenderer>()->bounds();
        const Bounds item = cutter->toReveal->getComponent<MeshRenderer>()->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GT(item.min[axis], bar.min[axis]) << design.name;
            EXPECT_LT(item.max[axis], bar.max[axis]) << design.name;
        }
        world.destroyImmediate(root);
    }
    EXPECT_FALSE(world.logged("SoftSolids::pillow: the outline cannot be triangulated"));
}

// A layered bar cut through its cream middle shows cream: the cap takes the layer's colour
// from its outline and the cut face's material keeps it (the base's pink covered every cut).
TEST(SoapDesigns, ALayeredBarsCutShowsTheLayerItCrosses) {
    TestWorld world;
    const Color cream = Color::fromHex(0xfff6e6);
    for (const SoapDesign& design : soapDesigns()) {
        if (design.pattern != SoapDesign::Pattern::Layered) continue;
        GameObject& root = world.instantiate(soapTemplate(design));
        const Cutter* cutter = root.getComponentInChildren<Cutter>();
        ASSERT_NE(cutter, nullptr);
        const MeshPtr mesh = soapMesh(design);
        // Layers are size.y / slices.y thick, and one and a half of them below the top is the
        // second layer's middle. With height 1, four layers and the top at 0.5, that is 0.5 -
        // 0.375 = 0.125.
        const float middleOfSecondLayer = mesh->bounds().max.y - design.size.y * 1.5f / float(design.slices.y);
        MeshSlicer slicer;
        const auto cut = slicer.slice(*mesh, {0, middleOfSecondLayer, 0}, {0, -1, 0});
        ASSERT_TRUE(cut.has_value()) << design.name;
        const Mesh& front = cut->frontHull;
        // The cap is read as the front hull's last submesh; its indices point into the hull's
        // shared colors.
        const std::vector<uint32_t>& cap = front.submeshes.back();
        ASSERT_FALSE(cap.empty()) << design.name;
        for (const MaterialPtr& face : {cutter->crossSectionMat, cutter->firstLayerMaterial}) {
            const Color vertex = front.colors[cap.front()], tint = face->color();
            // The visible colour is vertex times tint, so a tinted material would shift the layer:
            // (1, 0.9, 0.8) under (1, 0.5, 0.5) shows (1, 0.45, 0.4).
            const Color shown(vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, 1);
            EXPECT_LT(colourGap(shown, cream), 0.12f) << design.name;
            EXPECT_GT(colourGap(shown, design.base), 0.12f) << design.name << ": not the base's colour";
        }
        world.destroyImmediate(root);
    }
}

} // namespace
