/*
 * Checks the meshes MeshKit generates, together with the outline and analysis helpers used to
 * measure them. A table of shapes feeds parameterised tests that rebuild each mesh from its recipe
 * and check its data, winding and closedness. Separate tests cover single shapes, the sharing of
 * equal recipes and the handling of unusable arguments. The log and the mesh cache outlive a
 * single test, so tests that read them first clear the one or note the count of the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <tuple>

#include "assets/art/MeshAnalysis.h"
#include "assets/art/ArtCache.h"
#include "assets/art/MeshKit.h"
#include "assets/art/Outline.h"
#include "platform/engine/base/Log.h"

namespace cb {
namespace {

constexpr double kPi = std::numbers::pi;

// One row of the shape table. A size axis of 0 is not checked, and a volume of 0 on a closed shape
// only asks for a positive one, so a row can leave out what has no simple formula. For open shapes
// the volume is not read at all.
struct ShapeCase {
    const char* name;
    std::function<ConstMeshPtr()> make;
    bool closed;
    Vec3 size;     // expected bounds size
    double volume; // expected enclosed volume of a closed shape (tessellated, so approximate)
};

// Lets GoogleTest print a failing case by its name; without it the parameter would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ShapeCase& c) { return out << c.name; }

// Has to stand before kShapes, whose ExtrudedStar row reads it while the table is initialised:
// variables of one source file are initialised in the order they are defined.
const std::vector<Vec2> kStar = Outline::star(5, 0.2f, 0.5f);

// Volumes are those of the smooth shapes. RoundedBox adds core, face slabs, edge quarters and
// corner ball: 0.12 + 0.158 + 0.050 + 0.004 = 0.332, against 0.35 for the sharp box. The default
// capsule is a cylinder plus one ball, 0.098 + 0.065 = 0.164. Two rows pass arguments that do not
// fit together: CapsuleNoStraight must come out as a plain ball of diameter 1, and
// RoundedBoxAllRound must keep its box size in spite of a radius of 5.
const ShapeCase kShapes[] = {
    {"Box", [] { return MeshKit::box(Vec3(1, 2, 3)); }, true, {1, 2, 3}, 6.0},
    {"RoundedBox", [] { return MeshKit::roundedBox(Vec3(1.0f, 0.5f, 0.7f), 0.1f, 4); }, true, {1.0f, 0.5f, 0.7f},
     // the inner box (0.8 x 0.3 x 0.5) grown by a ball of the radius
     0.12 + 2 * 0.1 * (0.24 + 0.15 + 0.4) + kPi * 0.01 * 1.6 + 4.0 / 3.0 * kPi * 0.001},
    {"RoundedBoxAllRound", [] { return MeshKit::roundedBox(Vec3(1.0f, 0.4f, 0.6f), 5.0f, 3); }, true, {1.0f, 0.4f, 0.6f}, 0.0},
    {"Sphere", [] { return MeshKit::sphere(); }, true, {1, 1, 1}, 4.0 / 3.0 * kPi * 0.125},
    {"Cylinder", [] { return MeshKit::cylinder(); }, true, {1, 1, 1}, kPi * 0.25},
    {"Capsule", [] { return MeshKit::capsule(); }, true, {0.5f, 1, 0.5f}, kPi * 0.0625 * 0.5 + 4.0 / 3.0 * kPi * 0.015625},
    {"CapsuleNoStraight", [] { return MeshKit::capsule(0.5f, 0.2f, 48, 16); }, true, {1, 1, 1}, 4.0 / 3.0 * kPi * 0.125},
    {"Torus", [] { return MeshKit::torus(0.35f, 0.15f, 64, 32); }, true, {1, 0.3f, 1}, 2.0 * kPi * kPi * 0.35 * 0.15 * 0.15},
    {"Gear", [] { return MeshKit::gear(12, 0.4f, 0.5f, 0.2f, 0.1f); }, true, {0, 0.2f, 0}, 0.0},
    {"GearSolid", [] { return MeshKit::gear(5, 0.3f, 0.5f, 0.1f, 0.0f); }, true, {0, 0.1f, 0}, 0.0},
    {"Petal", [] { return MeshKit::petal(); }, true, {0, 0, 1}, 0.0},
    {"ExtrudedStar", [] { return MeshKit::extrusion(kStar, 0.2f); }, true, {0, 0.2f, 0},
     0.2 * std::abs(Outline::signedArea(kStar))},
    {"Disc", [] { return MeshKit::disc(); }, false, {1, 0, 1}, 0.0},
    {"Dome", [] { return MeshKit::dome(); }, false, {1, 0.25f, 1}, 0.0},
    {"PressedDome", [] { return MeshKit::pressedDome(); }, false, {1, 0.25f, 1}, 0.0},
    {"Plane", [] { return MeshKit::plane(Vec2(2, 3)); }, false, {2, 0, 3}, 0.0},
    {"Grid", [] { return MeshKit::grid(Vec2(1), IVec2(4, 7)); }, false, {1, 0, 1}, 0.0},
};

class MeshKitShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshKitShapes, IsValidWithNormalsUvsAndBounds) {
    const ConstMeshPtr mesh = GetParam().make();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->isValid());
    EXPECT_GT(mesh->triangleCount(), 0u);
    EXPECT_EQ(mesh->normals.size(), mesh->vertexCount());
    EXPECT_EQ(mesh->uvs.size(), mesh->vertexCount());
    for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (const Vec2& uv : mesh->uvs) {
        EXPECT_GE(uv.x, -1e-4f);
        EXPECT_LE(uv.x, 1.0f + 1e-4f);
        EXPECT_GE(uv.y, -1e-4f);
        EXPECT_LE(uv.y, 1.0f + 1e-4f);
    }
    // Starts from the first vertex, not from an empty box at the origin, which would wrongly pull
    // the origin into the bounds. The comparison below can be exact because both sides are minima
    // and maxima of the same floats.
    Bounds expected{mesh->positions.front(), mesh->positions.front()};
    for (const Vec3& p : mesh->positions) expected.encapsulate(p);
    EXPECT_EQ(mesh->bounds().min, expected.min);
    EXPECT_EQ(mesh->bounds().max, expected.max);
    const Vec3 size = GetParam().size;
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] > 0.0f) {
            EXPECT_NEAR(mesh->bounds().size()[axis], size[axis], 2e-3f) << "axis " << axis;
        }
}

// Vertex normals must lean the way their triangles face, or lighting turns inside out.
TEST_P(MeshKitShapes, NormalsAgreeWithWinding) {
    const ConstMeshPtr mesh = GetParam().make();
    // Corners are counted and checked once at the end, so a mesh turned inside out reports one
    // number instead of a failure per corner.
    size_t against = 0;
    for (const auto& indices : mesh->submeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh->positions[indices[i]], b = mesh->positions[indices[i + 1]], c = mesh->positions[indices[i + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise, and
            // its length is twice the triangle's area. A length of zero has no direction to
            // compare with, hence the assert before the normals are tested.
            const Vec3 face = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
            for (int k = 0; k < 3; ++k)
                if (glm::dot(face, mesh->normals[indices[i + size_t(k)]]) <= 0.0f) ++against;
        }
    }
    EXPECT_EQ(against, 0u);
}

TEST_P(MeshKitShapes, ClosedShapesAreWatertightAndFaceOutwards) {
    const ConstMeshPtr mesh = GetParam().make();
    if (!GetParam().closed) {
        // Open shapes must really have open edges, so a wrong closed flag in the table fails in
        // either direction.
        EXPECT_FALSE(MeshAnalysis::isClosed(*mesh));
        return;
    }
    EXPECT_EQ(MeshAnalysis::openEdgeCount(*mesh), 0u);
    const double volume = MeshAnalysis::signedVolume(*mesh);
    // Edge counts cannot see a mesh that is inside out as a whole, since its edges still pair up;
    // the sign of the volume can.
    EXPECT_GT(volume, 0.0);
    if (GetParam().volume > 0.0) {
        // The 2% leaves room for facets: a 32-sided polygon inscribed in a circle, for example,
        // misses about 0.6% of its area.
        EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.02);
    }
}

// The last argument turns row names into test name suffixes such as /Torus. GoogleTest accepts
// only letters, digits and underscores there and wants each suffix once, so a new row needs a name
// of that kind.
INSTANTIATE_TEST_SUITE_P(All, MeshKitShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });

// Positions are compared as exact floats, so two vertices at one spot, as hard edges or texture
// seams would need, make the set smaller than the vertex count.
TEST(MeshKit, RoundedBoxSharesEveryVertexSoItsIndicesAreClosed) {
    const ConstMeshPtr bar = MeshKit::roundedBox(Vec3(1.2f, 0.5f, 0.8f), 0.15f, 5);
    std::set<std::tuple<float, float, float>> distinct;
    for (const Vec3& p : bar->positions) distinct.insert({p.x, p.y, p.z});
    EXPECT_EQ(distinct.size(), bar->vertexCount());
    // Must hold for the sum below to mean anything: a closed surface shares each edge between two
    // triangles, which makes 3T / 2 edges for T triangles. A tetrahedron gives 4 - 6 + 4 = 2.
    EXPECT_TRUE(MeshAnalysis::isClosed(*bar));
    // Euler characteristic of a sphere-like closed surface.
    EXPECT_EQ(int64_t(bar->vertexCount()) - int64_t(bar->triangleCount()) * 3 / 2 + int64_t(bar->triangleCount()), 2);
}

TEST(MeshKit, RoundedBoxStaysInsideItsBoxAndTouchesEveryFace) {
    const Vec3 size(1.0f, 0.4f, 0.6f);
    const ConstMeshPtr bar = MeshKit::roundedBox(size, 0.12f, 4);
    for (const Vec3& p : bar->positions) {
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(p[axis]), size[axis] * 0.5f + 1e-5f);
        // Points of a rounded band lie on a sphere of the radius around the inner box.
        const Vec3 core = glm::clamp(p, -(size * 0.5f - Vec3(0.12f)), size * 0.5f - Vec3(0.12f));
        // The half sizes 0.5, 0.2 and 0.3 shrink to a core of 0.38, 0.08 and 0.18. A face point
        // (0.5, 0, 0) clamps to (0.38, 0, 0), which is 0.12 away; edge and corner points keep the
        // same distance, so no vertex may lie deeper.
        EXPECT_NEAR(glm::length(p - core), 0.12f, 1e-5f);
    }
}

// The matching vertex order is what lets a blend shape, which stores one offset per vertex index,
// turn a raised form into a pressed one.
TEST(MeshKit, PressedDomeSinksBelowItsRimAndKeepsTheDomesVertexOrder) {
    const ConstMeshPtr dome = MeshKit::dome(0.5f, 0.2f, 24, 6);
    const ConstMeshPtr pressed = MeshKit::pressedDome(0.5f, 0.2f, 24, 6);
    ASSERT_EQ(dome->vertexCount(), pressed->vertexCount());
    EXPECT_NEAR(dome->bounds().max.y, 0.2f, 1e-6f);
    EXPECT_NEAR(pressed->bounds().min.y, -0.2f, 1e-6f);
    EXPECT_NEAR(pressed->bounds().max.y, 0.0f, 1e-6f);
    for (size_t i = 0; i < dome->vertexCount(); ++i) {
        EXPECT_FLOAT_EQ(pressed->positions[i].x, dome->positions[i].x);
        // Pressing mirrors the height only. The normals are not simply mirrored with it, as they
        // would then point down.
        EXPECT_FLOAT_EQ(pressed->positions[i].y, -dome->positions[i].y);
        EXPECT_GT(pressed->normals[i].y, 0.0f); // the hollow faces up, where the player looks
    }
}

// The blend shape holds offsets, so at full weight a vertex is base plus delta, and both position
// and normal must land on pressedDome at the same index. Both meshes are made with default
// arguments, so the defaults of popBubble and pressedDome have to change together.
TEST(MeshKit, PopBubbleBlendShapeZeroPressesItIn) {
    const ConstMeshPtr bubble = MeshKit::popBubble();
    const ConstMeshPtr pressed = MeshKit::pressedDome();
    ASSERT_EQ(bubble->blendShapes.size(), 1u);
    const BlendShape& shape = bubble->blendShapes[0];
    EXPECT_EQ(shape.name, "Pressed");
    EXPECT_TRUE(bubble->isValid());
    for (size_t i = 0; i < bubble->vertexCount(); ++i) {
        const Vec3 full = bubble->positions[i] + shape.deltaPositions[i];
        EXPECT_NEAR(glm::length(full - pressed->positions[i]), 0.0f, 1e-6f);
        EXPECT_NEAR(glm::length(bubble->normals[i] + shape.deltaNormals[i] - pressed->normals[i]), 0.0f, 1e-6f);
    }
}

TEST(MeshKit, BlendShapeOfAnotherTopologyIsRefused) {
    // Works on a copy, because MeshKit hands out const meshes that it shares with other callers of
    // the same recipe. The domes differ only in the last count, 4 against 5, and a refusal must
    // leave no half-added shape behind.
    Mesh base = *MeshKit::dome(0.5f, 0.25f, 16, 4);
    EXPECT_FALSE(MeshKit::addBlendShape(base, *MeshKit::dome(0.5f, 0.25f, 16, 5), "Other"));
    EXPECT_TRUE(base.blendShapes.empty());
}

TEST(MeshKit, OneRecipeIsBuiltOnceAndSharedAnotherGetsItsOwnMesh) {
    // Taken as a starting value, since earlier tests in the same process may have made meshes
    // already.
    const size_t before = ArtCache::meshesMade();
    // No other test here may ask for this exact recipe, or the mesh could already be kept and the
    // count would not rise.
    const ConstMeshPtr first = MeshKit::roundedBox(Vec3(1.3f, 0.7f, 0.9f), 0.11f, 3);
    EXPECT_EQ(MeshKit::roundedBox(Vec3(1.3f, 0.7f, 0.9f), 0.11f, 3), first);
    EXPECT_EQ(ArtCache::meshesMade(), before + 1);
    // Each of the three rounded boxes differs from the first in one argument, by as little as 0.9
    // against 0.91. While first is held its address cannot be reused, so unequal pointers do mean
    // different meshes.
    for (const ConstMeshPtr& other : {MeshKit::roundedBox(Vec3(1.3f, 0.7f, 0.91f), 0.11f, 3),
                                      MeshKit::roundedBox(Vec3(1.3f, 0.7f, 0.9f), 0.12f, 3),
                                      MeshKit::roundedBox(Vec3(1.3f, 0.7f, 0.9f), 0.11f, 4), MeshKit::box(Vec3(1.3f, 0.7f, 0.9f))})
        EXPECT_NE(other, first) << "every argument and the shape are part of the recipe";
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, wider{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    EXPECT_EQ(MeshKit::extrusion(square, 0.3f), MeshKit::extrusion(square, 0.3f));
    EXPECT_NE(MeshKit::extrusion(square, 0.3f), MeshKit::extrusion(wider, 0.3f)) << "the outline is part of it";
    // Plane is asked for first on purpose: had it renamed the kept grid in place, the next line
    // would get that mesh back under the name Plane.
    EXPECT_EQ(MeshKit::plane(Vec2(2))->name, "Plane");
    EXPECT_EQ(MeshKit::grid(Vec2(2), IVec2(1))->name, "Grid") << "the plane renamed a copy, not the kept grid";
}

TEST(MeshKit, GearHasTheTeethAskedFor) {
    // Count tooth tips by walking the rim at the tip radius.
    const ConstMeshPtr gear = MeshKit::gear(9, 0.35f, 0.5f, 0.2f, 0.1f);
    std::set<int> tipSectors;
    for (const Vec3& p : gear->positions) {
        const float r = std::hypot(p.x, p.z);
        // Scales the angle from -pi..pi to 0..9 and takes the whole part as the sector. The added
        // 1e-3 keeps a vertex on a sector border from rounding down into the one before, and % 9
        // folds the angle pi, which would give 9, back to 0.
        if (std::abs(r - 0.5f) < 1e-4f) tipSectors.insert(int(std::floor((std::atan2(p.z, p.x) + kPi) / (2 * kPi) * 9.0 + 1e-3)) % 9);
        EXPECT_GE(r, 0.1f - 1e-4f); // nothing inside the axle hole
    }
    EXPECT_EQ(tipSectors.size(), 9u);
}

TEST(MeshKit, OutOfRangeCountsAreRaisedWithALogLine) {
    // Without this, lines left by an earlier test could satisfy the checks below.
    debugLog().clear();
    const ConstMeshPtr sphere = MeshKit::sphere(0.5f, 1, 0);
    EXPECT_TRUE(MeshAnalysis::isClosed(*sphere));
    EXPECT_TRUE(debugLog().contains("MeshKit Sphere: segments 1 out of range, using 3"));
    EXPECT_TRUE(debugLog().contains("MeshKit Sphere: rings 0 out of range, using 2"));
    // Comparisons such as value < minimum are false for NaN, so a plain range check would let it
    // through. The cylinder must still come out valid and closed; which size it gets is left open.
    const ConstMeshPtr flat = MeshKit::cylinder(std::nanf(""), -1.0f, 8);
    EXPECT_TRUE(flat->isValid());
    EXPECT_TRUE(MeshAnalysis::isClosed(*flat));
}

// Outlines as callers write them: either winding, repeated closing point, points in line.
const std::vector<std::pair<const char*, std::vector<Vec2>>> kOutlines = {
    {"star", Outline::star(7, 0.15f, 0.5f)},
    {"heart", Outline::heart()},
    {"roundedRect", Outline::roundedRect(Vec2(1.0f, 0.6f), 0.2f, 5)},
    {"clockwiseL", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
    {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
    {"closedWithInLinePoints", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 1}, {0, 0}}},
};

TEST(MeshKit, ExtrusionOfConcaveOutlinesIsClosedWithAreaTimesDepth) {
    for (const auto& [name, outline] : kOutlines) {
        SCOPED_TRACE(name);
        const ConstMeshPtr mesh = MeshKit::extrusion(outline, 0.3f);
        EXPECT_TRUE(mesh->isValid());
        EXPECT_TRUE(MeshAnalysis::isClosed(*mesh));
        // The outline is cleaned first so that the area belongs to the points the solid is built
        // on. clockwiseL is a 2 x 2 square without one unit corner, area 3, so its volume must be
        // 0.9 to within 0.0003.
        const double area = std::abs(Outline::signedArea(Outline::cleaned(outline)));
        EXPECT_NEAR(MeshAnalysis::signedVolume(*mesh), 0.3 * area, 1e-4 * area);
        EXPECT_NEAR(mesh->bounds().size().y, 0.3f, 1e-6f);
    }
}

TEST(MeshKit, TriangulationCoversConcaveOutlinesWithCounterClockwiseTriangles) {
    for (const auto& [name, outline] : kOutlines) {
        SCOPED_TRACE(name);
        const std::vector<Vec2> points = Outline::cleaned(outline);
        const std::vector<uint32_t> triangles = Outline::triangulate(points);
        // A simple polygon of n points splits into n - 2 triangles: the comb has 12 points, so 10
        // triangles and 30 indices.
        ASSERT_EQ(triangles.size(), (points.size() - 2) * 3);
        double covered = 0.0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec2 tri[3] = {points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]};
            const float area = Outline::signedArea(tri);
            EXPECT_GT(area, 0.0f);
            covered += area;
        }
        // For the comb the sum must be 11, five for the back and two for each of its three teeth;
        // filling the gaps as well would give 15.
        EXPECT_NEAR(covered, Outline::signedArea(points), 1e-4);
    }
}

TEST(MeshKit, OutlineCleanupDropsRepeatsAndInLinePointsAndTurnsCounterClockwise) {
    const std::vector<Vec2> clockwise = {{0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 2}, {2, 0}, {1, 0}, {0, 0}};
    const std::vector<Vec2> cleaned = Outline::cleaned(clockwise);
    // Of the eight points (0, 1) and (1, 0) lie in line, (2, 2) comes twice and the last repeats
    // the first, which leaves four corners. The input runs clockwise, with an area of -4, so the
    // +4 below shows that the order was turned.
    EXPECT_EQ(cleaned.size(), 4u);
    EXPECT_FLOAT_EQ(Outline::signedArea(cleaned), 4.0f);
    EXPECT_TRUE(Outline::isSimple(cleaned));
    // The sides from (0, 0) to (2, 2) and from (2, 0) to (0, 2) cross at (1, 1).
    EXPECT_FALSE(Outline::isSimple(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
}

TEST(MeshAnalysis, FindsHolesAndTrianglesFacingTheWrongWay) {
    Mesh box = *MeshKit::box();
    ASSERT_TRUE(MeshAnalysis::isClosed(box));
    Mesh flipped = box;
    // Swapping two indices reverses the first triangle without moving a vertex.
    std::swap(flipped.submeshes[0][1], flipped.submeshes[0][2]);
    EXPECT_EQ(MeshAnalysis::openEdgeCount(flipped), 3u); // its three edges now run the same way as their neighbours
    Mesh holed = box;
    // Drops the last triangle, which leaves each of its three neighbours with an unpaired edge.
    holed.submeshes[0].resize(holed.submeshes[0].size() - 3);
    EXPECT_EQ(MeshAnalysis::openEdgeCount(holed), 3u);
    EXPECT_NEAR(MeshAnalysis::signedVolume(box), 1.0, 1e-6);
    EXPECT_NEAR(MeshAnalysis::surfaceArea(box), 6.0, 1e-6);
}

TEST(MeshKit, UnusableOutlinesGiveAnEmptyMeshAndALogLine) {
    // The halves of the bow tie cancel to an area of 0, but the crossing outline has an area of
    // 1.5, so a test for area alone would not refuse it.
    const std::vector<std::pair<const char*, std::vector<Vec2>>> bad = {
        {"two points", {{0, 0}, {1, 0}}},
        {"all in line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
        {"crossing", {{0, 0}, {3, 0}, {3, 2}, {1, -1}, {0, 2}}},
        {"empty", {}},
    };
    for (const auto& [name, outline] : bad) {
        SCOPED_TRACE(name);
        // Cleared for each outline, because the check at the end of the loop wants exactly one
        // line per refusal.
        debugLog().clear();
        const ConstMeshPtr mesh = MeshKit::extrusion(outline);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->triangleCount(), 0u);
        EXPECT_TRUE(mesh->isValid());
        EXPECT_EQ(debugLog().lines().size(), 1u);
    }
}

} // namespace
} // namespace cb
