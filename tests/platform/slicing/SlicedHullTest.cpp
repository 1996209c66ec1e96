/*
 * Cuts a soap bar placed in a small scene and checks both the cut meshes and the objects made from
 * them. The fixture sets up the bar and a world plane; the tests slice with them and look at the
 * pose, materials, submeshes and closedness of the hulls. The front hull is the part the normal
 * points to, here the one below the plane. A hull can be cut again like the bar, and a cut that
 * hits nothing gives an empty optional.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/slicing.h"

#include "HullChecks.h"
#include "SliceTestMeshes.h"

namespace cb {
namespace {

// A soap bar under a turned, moved and scaled parent, itself turned and scaled unevenly,
// so the world plane has to be carried into the bar's own space for the cut to land.
class SlicedHullTest : public ::testing::Test {
protected:
    // The bar's world scale comes to (2, 1, 4): the holder's even 2 times the bar's (1, 0.5, 2).
    // Its centre ends up at y = -1 + 2 * 0.2 = -0.6, which the holder's turn about y leaves alone,
    // so the plane lies at y = -0.3.
    SlicedHullTest() {
        GameObject& holder = world.createObject("Holder");
        holder.transform().setPosition(Vec3(3, -1, 2));
        holder.transform().setEulerAngles(Vec3(0, 35, 0));
        holder.transform().setLocalScale(Vec3(2));
        GameObject& object = world.createObject("Bar", &holder.transform());
        object.transform().setLocalPosition(Vec3(0.5f, 0.2f, 0));
        object.transform().setLocalEulerAngles(Vec3(10, 0, 20));
        object.transform().setLocalScale(Vec3(1, 0.5f, 2));
        object.addComponent<MeshFilter>().sharedMesh = std::make_shared<Mesh>(slicetest::soapBar(2000));
        object.addComponent<MeshRenderer>().setSharedMaterials({soap});
        bar = &object;
        // The cutter's layer cut: a horizontal world plane through the bar, normal down.
        planePoint = bar->transform().position() + Vec3(0, 0.3f, 0);
    }

    // Every vertex of the hull object, in world space, on its side of the world plane, and
    // its cut faces on the plane.
    void expectOnSide(GameObject& hull, float side) const {
        const Mesh& mesh = *hull.getComponent<MeshFilter>()->sharedMesh;
        const Mat4& toWorld = hull.transform().localToWorldMatrix();
        // Takes the cut faces to be the last submesh, which holds for hulls cut straight from the
        // bar, whose own mesh has just one.
        const size_t cap = mesh.submeshCount() - 1;
        for (size_t s = 0; s < mesh.submeshCount(); ++s) {
            for (uint32_t i : mesh.submeshes[s]) {
                // The normal has length 1, so d is a signed distance in world units. Multiplying
                // it by side, 1 for the front and -1 for the back, lets one comparison serve both
                // hulls.
                const float d = glm::dot(Vec3(toWorld * Vec4(mesh.positions[i], 1)) - planePoint, planeNormal);
                EXPECT_GE(d * side, -1e-4f);
                if (s == cap) {
                    EXPECT_NEAR(d, 0.0f, 1e-4f);
                }
            }
        }
    }

    TestWorld world;
    MaterialPtr soap = std::make_shared<Material>("Soap");
    MaterialPtr crossSection = std::make_shared<Material>("Cross section");
    GameObject* bar = nullptr;
    Vec3 planePoint{0};
    const Vec3 planeNormal{0, -1, 0};
};

TEST_F(SlicedHullTest, MakesHullObjectsOverTheBarWithItsMaterialsAndTheCrossSection) {
    std::optional<SlicedHull> cut = slice(*bar, planePoint, planeNormal, crossSection);
    ASSERT_TRUE(cut.has_value());
    GameObject& front = cut->createFrontHull(*bar, crossSection);
    GameObject& back = cut->createBackHull(*bar, crossSection);
    for (GameObject* hull : {&front, &back}) {
        // Without a parent, the hull's own transform must carry the bar's whole world pose, so its
        // local scale is expected to be (2, 1, 4).
        EXPECT_EQ(hull->transform().parent(), nullptr);
        EXPECT_LT(glm::distance(hull->transform().position(), bar->transform().position()), 1e-5f);
        // A quaternion and its negative are the same rotation, so the dot product may be near 1 or
        // -1.
        EXPECT_GT(std::abs(glm::dot(hull->transform().rotation(), bar->transform().rotation())), 1 - 1e-6f);
        EXPECT_LT(glm::distance(hull->transform().localScale(), bar->transform().lossyScale()), 1e-5f);
        // A filter and a renderer, nothing else: no collider.
        EXPECT_EQ(hull->components().size(), 2u);
        const std::vector<MaterialPtr> expected{soap, crossSection};
        EXPECT_EQ(hull->getComponent<MeshRenderer>()->sharedMaterials(), expected);
        EXPECT_TRUE(slicetest::isClosed(*hull->getComponent<MeshFilter>()->sharedMesh));
    }
    EXPECT_EQ(front.getComponent<MeshFilter>()->sharedMesh, cut->frontMesh());
    expectOnSide(front, 1);
    expectOnSide(back, -1);
    // Volumes are taken from the meshes in the bar's own space, without the scale of the objects,
    // so the two hulls must add up to the uncut bar.
    const double whole = slicetest::volumeOf(*bar->getComponent<MeshFilter>()->sharedMesh);
    EXPECT_NEAR(slicetest::volumeOf(*cut->frontMesh()) + slicetest::volumeOf(*cut->backMesh()), whole, 1e-5 * whole);
}

// The slab has soap in submesh 0 and the cross section in submesh 1. A second cut with the same
// material puts its faces into submesh 1 too, while another material opens submesh 2.
TEST_F(SlicedHullTest, CuttingAPieceAgainReusesItsCrossSectionSubmesh) {
    std::optional<SlicedHull> first = slice(*bar, planePoint, planeNormal, crossSection);
    ASSERT_TRUE(first.has_value());
    GameObject& slab = first->createBackHull(*bar, crossSection);
    // The slab keeps the bar's origin, which lies below the slab itself, but for a plane facing x
    // only the x of the point counts.
    const Vec3 across = slab.transform().position();

    std::optional<SlicedHull> same = slice(slab, across, Vec3(1, 0, 0), crossSection);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->capSubmesh(), 1u);
    GameObject& strip = same->createBackHull(slab, crossSection);
    EXPECT_EQ(strip.getComponent<MeshFilter>()->sharedMesh->submeshCount(), 2u);
    EXPECT_EQ(strip.getComponent<MeshRenderer>()->sharedMaterials(), (std::vector<MaterialPtr>{soap, crossSection}));
    EXPECT_TRUE(slicetest::isClosed(*strip.getComponent<MeshFilter>()->sharedMesh));

    const MaterialPtr firstLayer = std::make_shared<Material>("First layer");
    std::optional<SlicedHull> other = slice(slab, across, Vec3(1, 0, 0), firstLayer);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->capSubmesh(), 2u);
    GameObject& otherStrip = other->createFrontHull(slab, firstLayer);
    EXPECT_EQ(otherStrip.getComponent<MeshRenderer>()->sharedMaterials(),
              (std::vector<MaterialPtr>{soap, crossSection, firstLayer}));
}

// Three ways to get nothing: a plane 50 units above the usual one, an object without a MeshFilter,
// and a MeshFilter with no mesh set.
TEST_F(SlicedHullTest, GivesNothingForAMissedMeshOrAnObjectWithoutOne) {
    EXPECT_FALSE(slice(*bar, planePoint + Vec3(0, 50, 0), planeNormal, crossSection).has_value());
    GameObject& empty = world.createObject("Empty");
    EXPECT_FALSE(slice(empty, Vec3(0), Vec3(0, 1, 0), crossSection).has_value());
    empty.addComponent<MeshFilter>();
    EXPECT_FALSE(slice(empty, Vec3(0), Vec3(0, 1, 0), crossSection).has_value());
}

// A collider's mesh is cut by the world plane in the space of the object it belongs to, like
// the drawn mesh: the same hulls, with the cut faces in a new last submesh.
TEST_F(SlicedHullTest, CutsAMeshThatIsNotDrawnInTheSpaceOfItsObject) {
    const Mesh& drawn = *bar->getComponent<MeshFilter>()->sharedMesh;
    std::optional<MeshSlice> cut = slice(bar->transform(), drawn, planePoint, planeNormal);
    ASSERT_TRUE(cut.has_value());
    std::optional<SlicedHull> asDrawn = slice(*bar, planePoint, planeNormal, crossSection);
    ASSERT_TRUE(asDrawn.has_value());
    // Compared exactly, not within a tolerance: both ways of slicing must arrive at the very same
    // vertices in the same order.
    EXPECT_EQ(cut->frontHull.positions, asDrawn->frontMesh()->positions);
    EXPECT_EQ(cut->frontHull.submeshCount(), drawn.submeshCount() + 1);
    EXPECT_TRUE(slicetest::isClosed(cut->frontHull));
    EXPECT_TRUE(slicetest::isClosed(cut->backHull));
    EXPECT_FALSE(slice(bar->transform(), drawn, planePoint + Vec3(0, 50, 0), planeNormal).has_value());
}

TEST_F(SlicedHullTest, KeepsAnUnmaterialedObjectDrawnPlain) {
    bar->getComponent<MeshRenderer>()->setSharedMaterials({});
    std::optional<SlicedHull> cut = slice(*bar, planePoint, planeNormal, crossSection);
    ASSERT_TRUE(cut.has_value());
    const std::vector<MaterialPtr>& materials =
        cut->createFrontHull(*bar, crossSection).getComponent<MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    // Submesh 0 needs an entry even when the bar had none to hand on, or the cross section would
    // move up to index 0 and no longer match the cut faces.
    ASSERT_NE(materials[0], nullptr);
    EXPECT_EQ(materials[0]->shader, ShaderKind::Lit);
    EXPECT_EQ(materials[1], crossSection);
}

} // namespace
} // namespace cb
