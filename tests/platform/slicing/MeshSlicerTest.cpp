/*
 * Cuts meshes with planes and checks the hulls that come back. Closed meshes from a table of
 * cases, and long chains of random cuts, go through expectCleanCut, which hands the hulls to
 * cutFault and may compare the cap with an area worked out by hand. Other tests look at what the
 * slicer does beyond geometry: interpolated attributes, the submesh the cap goes to, open
 * outlines, planes that miss and input that is refused. Where hulls are cut again, each result
 * becomes the next input, so an error in one cap can surface in a later cut.
 */
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>

#include "platform/engine/base/Log.h"
#include "platform/slicing.h"

#include "HullChecks.h"
#include "SliceTestMeshes.h"

namespace cb {
namespace {

using namespace slicetest;

constexpr double kPi = 3.14159265358979323846;
// Both markers are negative, which no real area or volume here can be. They are compared exactly,
// so a case must use the constant itself and never a computed value.
constexpr double kUnchecked = -1; // expected value not known in closed form
constexpr double kSection = -2;   // expected area: only the section measured on the mesh itself

// Edge length 2 around the origin, so the faces lie at -1 and 1, a straight section measures 4 and
// the whole volume is 8.
Mesh box() { return roundedBox(Vec3(2), 0, 0, IVec3(1)); }

// Ten corners 36 degrees apart, starting at (1, 0), with radii alternating between 1 and 0.4, so
// every second corner is concave. They run counter-clockwise, which outlineArea needs for a
// positive result.
std::vector<Vec2> star() {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float a = 6.2831853f * float(i) / 10.0f, r = i % 2 == 0 ? 1.0f : 0.4f;
        outline.push_back(r * Vec2(std::cos(a), std::sin(a)));
    }
    return outline;
}

// A 2 x 1 foot with a 1 x 1 block on its left end, area 3, counter-clockwise. The inner face lies
// at y = 0.5 from x = 0.5 to 1.5, where one of the cut cases puts its plane.
std::vector<Vec2> lShape() {
    return {{-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {-0.5f, 1.5f}};
}

// Shoelace sum over the edges from corner j to corner i, with j starting at the last corner to
// close the loop. Positive for counter-clockwise outlines, negative for clockwise ones.
double outlineArea(const std::vector<Vec2>& outline) {
    double twice = 0;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        twice += double(outline[j].x) * outline[i].y - double(outline[i].x) * outline[j].y;
    return twice / 2;
}

// Length of the line y = c inside an outline.
double chordLength(const std::vector<Vec2>& outline, double c) {
    std::vector<double> xs;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[j], b = outline[i];
        // A corner exactly at c counts as below, so a line through a corner is not counted once
        // for each of its edges when the outline passes through, and the crossings stay even in
        // number. The ends are on different sides, so the divisor is never zero.
        if ((a.y > c) != (b.y > c)) xs.push_back(a.x + (c - a.y) * (b.x - a.x) / (double(b.y) - a.y));
    }
    std::sort(xs.begin(), xs.end());
    double length = 0;
    // Sorted crossings alternate between entering and leaving the outline, so only the gaps within
    // each pair are inside. For the L at c = 0 the crossings are -0.5 and 1.5, giving 2.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) length += xs[i + 1] - xs[i];
    return length;
}

// Regular polygon of n corners and circumradius r.
double polygonArea(int n, double r) { return 0.5 * n * std::sin(2 * kPi / n) * r * r; }

// Everything a cut of a closed mesh must give, and the cap's area where it is known.
void expectCleanCut(const Mesh& mesh, const MeshSlice& cut, Vec3 point, Vec3 normal, double expectedArea) {
    // Compared as text, so a failure prints which check broke and on which hull. cutFault expects
    // the cap in a new last submesh, so cuts that put it into an existing one can't be checked
    // here.
    EXPECT_EQ(cutFault(mesh, cut, point, normal), "");
    if (expectedArea != kSection) {
        // The appended cap takes the first index after the mesh's own submeshes, which is the old
        // submesh count.
        const double area = areaOf(cut.frontHull, mesh.submeshCount());
        EXPECT_NEAR(area, expectedArea, 1e-5 * expectedArea);
    }
}

// The mesh is held as a function, so it is built when its test runs and not when the table is set
// up. The front volume belongs to the side the normal points to.
struct CutCase {
    const char* name;
    std::function<Mesh()> mesh;
    Vec3 point, normal;
    double capArea;
    double frontVolume = kUnchecked;
};

class ClosedMeshCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ClosedMeshCut, GivesTwoClosedHullsWhoseVolumesAddUpAndWhoseCapsMatchTheSection) {
    const CutCase& c = GetParam();
    const Mesh mesh = c.mesh();
    MeshSlicer slicer;
    const std::optional<MeshSlice> cut = slicer.slice(mesh, c.point, c.normal);
    ASSERT_TRUE(cut.has_value());
    expectCleanCut(mesh, *cut, c.point, c.normal, c.capArea);
    if (c.frontVolume != kUnchecked) {
        EXPECT_NEAR(volumeOf(cut->frontHull), c.frontVolume, 1e-5 * c.frontVolume);
    }
}

// The tube's radius 0.35 around radius 1 puts the outer ring at 1.35 and the inner at 0.65. Both
// are 32-sided polygons, not circles: 3.1214 * (1.8225 - 0.4225) is about 4.370.
const double kTorusAnnulus = polygonArea(32, 1.35) - polygonArea(32, 0.65);

// Known areas follow from the shapes. Through three corners the section is a triangle of side 2 *
// sqrt(2), area 2 * sqrt(3), cutting off a tetrahedron with three legs of 2, volume 8 / 6. Along
// two edges it is a rectangle of 2 by 2 * sqrt(2) that halves the volume of 8. Prisms have depth
// 1, so a chord's length is also its cap's area. The case names become test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    MeshSlicer, ClosedMeshCut,
    ::testing::Values(
        CutCase{"BoxStraight", box, {0.3f, 0, 0}, {1, 0, 0}, 4.0},
        CutCase{"BoxOblique", box, {0.1f, 0.2f, -0.1f}, {1, 2, 3}, kSection},
        CutCase{"BoxThroughThreeCorners", box, {1, 1, -1}, {1, 1, 1}, 2 * std::sqrt(3.0), 4.0 / 3.0},
        CutCase{"BoxAlongTwoEdges", box, {0, 0, 0}, {1, -1, 0}, 4 * std::sqrt(2.0), 4.0},
        CutCase{"BoxThroughOneCorner", box, {1, 1, 1}, {1, -0.5f, 0.2f}, kSection},
        CutCase{"BoxThroughAVertexRow", [] { return roundedBox(Vec3(2), 0, 0, IVec3(2)); }, {0, 0, 0}, {1, 0, 0}, 4.0},
        CutCase{"BarOblique", [] { return soapBar(2000); }, {0.3f, 0.1f, -0.2f}, {0.3f, 1, 0.2f}, kSection},
        CutCase{"BarThroughAVertexRow", [] { return soapBar(2000); }, {0, 0, 0}, {-1, 0, 0}, kSection},
        CutCase{"BarThroughRoundedEdges", [] { return soapBar(2000); }, {1.9f, 0, 1.1f}, {1, 0.2f, 1}, kSection},
        CutCase{"StarAcross", [] { return starPrism(star(), 1); }, {0, 0, 0.1f}, {0, 0, 1}, outlineArea(star())},
        CutCase{"StarAlongSeveralPoints",
                [] { return starPrism(star(), 1); },
                {0, 0.05f, 0},
                {0, 1, 0},
                chordLength(star(), 0.05)},
        CutCase{"LAcross", [] { return starPrism(lShape(), 1); }, {0, 0, 0.2f}, {0, 0, -1}, 3.0},
        CutCase{"LAlongItsInnerFace", [] { return starPrism(lShape(), 1); }, {0, 0.5f, 0}, {0, 1, 0}, 1.0, 1.0},
        CutCase{"TorusThroughAVertexRing", [] { return torus(1, 0.35f, 32, 16); }, {0, 0, 0}, {0, 1, 0}, kTorusAnnulus},
        CutCase{"TorusIntoTwoTubes",
                [] { return torus(1, 0.35f, 32, 16); },
                {0, 0, 0},
                {1, 0, 0},
                2 * polygonArea(16, 0.35)},
        CutCase{"TorusTilted", [] { return torus(1, 0.35f, 32, 16); }, {0.05f, 0.02f, 0}, {0.1f, 1, 0.05f}, kSection}),
    [](const ::testing::TestParamInfo<CutCase>& param) { return std::string(param.param.name); });

TEST(MeshSlicer, GivesNoResultWhenThePlaneMissesOrOnlyTouches) {
    const Mesh mesh = box();
    const struct {
        Vec3 point, normal;
    } planes[] = {
        {{0, 3, 0}, {0, 1, 0}},          // beyond the box
        {{0, 1, 0}, {0, 1, 0}},          // on the top face
        {{0, 1 - 1e-7f, 0}, {0, -1, 0}}, // closer to the top face than rounding matters
        {{1, 1, 1}, {1, 1, 1}},          // through one corner only
        {{1, 1, 0}, {1, 1, 0}},          // along one edge only
    };
    MeshSlicer slicer;
    for (const auto& plane : planes) EXPECT_FALSE(slicer.slice(mesh, plane.point, plane.normal).has_value());
}

// A box whose UVs and colours are linear in the position, so interpolated values can be
// checked exactly, in two submeshes.
Mesh attributedBox() {
    Mesh mesh = box();
    // Colours are appended below while UVs are overwritten in place. Colours left over from the
    // box would make the arrays differ in length, which the slicer refuses.
    mesh.colors.clear();
    // Moves x to the range -0.5 to 1.5, so the middle of the box is at x = 0.5. The colours below
    // then stay between 0.3 and 0.8.
    for (Vec3& p : mesh.positions) p += Vec3(0.5f, 0, 0);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        mesh.uvs[i] = Vec2(p.x + 2 * p.z, p.y - p.z);
        mesh.colors.push_back(Color(0.5f + 0.2f * p.x, 0.5f + 0.2f * p.y, 0.5f + 0.2f * p.z, 1));
    }
    const std::vector<uint32_t> all = mesh.submeshes[0];
    // 18 indices are six whole triangles, so the split does not tear one apart.
    mesh.submeshes = {std::vector<uint32_t>(all.begin(), all.begin() + 18),
                      std::vector<uint32_t>(all.begin() + 18, all.end())};
    return mesh;
}

TEST(MeshSlicer, InterpolatesAttributesAndMapsTheCapOntoThePlane) {
    const Mesh mesh = attributedBox();
    // Normalized here because the same vector is later compared with the cap's normals and used
    // for its axes.
    const Vec3 point(0.6f, 0.1f, 0), normal = glm::normalize(Vec3(1, 0.4f, -0.3f));
    MeshSlicer slicer;
    const std::optional<MeshSlice> cut = slicer.slice(mesh, point, normal);
    ASSERT_TRUE(cut.has_value());
    Vec3 u, v;
    CapBuilder::planeAxes(normal, u, v);
    for (const Mesh* hull : {&cut->frontHull, &cut->backHull}) {
        ASSERT_EQ(hull->submeshCount(), 3u);
        EXPECT_FALSE(hull->submeshes[0].empty());
        EXPECT_FALSE(hull->submeshes[1].empty());
        for (size_t s = 0; s < 2; ++s) {
            // Interpolating a linear function along an edge gives that function's value at the new
            // point, so the same formulas must hold for old vertices and cut points alike.
            for (uint32_t i : hull->submeshes[s]) {
                const Vec3 p = hull->positions[i];
                EXPECT_NEAR(hull->uvs[i].x, p.x + 2 * p.z, 1e-5f);
                EXPECT_NEAR(hull->uvs[i].y, p.y - p.z, 1e-5f);
                EXPECT_NEAR(hull->colors[i].g, 0.5f + 0.2f * p.y, 1e-5f);
                EXPECT_NEAR(glm::length(hull->normals[i]), 1.0f, 1e-5f);
            }
        }
        // The front hull lies on the side the normal points to, so its cap has to look back
        // against the normal.
        const Vec3 outward = hull == &cut->frontHull ? -normal : normal;
        ASSERT_FALSE(hull->submeshes[2].empty());
        for (uint32_t i : hull->submeshes[2]) {
            const Vec3 p = hull->positions[i];
            EXPECT_NEAR(glm::distance(hull->normals[i], outward), 0.0f, 1e-6f);
            EXPECT_NEAR(hull->uvs[i].x, glm::dot(p, u), 1e-6f);
            EXPECT_NEAR(hull->uvs[i].y, glm::dot(p, v), 1e-6f);
            EXPECT_NEAR(hull->colors[i].r, 0.5f + 0.2f * p.x, 1e-5f);
        }
    }
}

TEST(MeshSlicer, PutsTheCapIntoAnExistingSubmeshWhenAskedTo) {
    const Mesh mesh = attributedBox();
    MeshSlicer slicer;
    const std::optional<MeshSlice> cut = slicer.slice(mesh, Vec3(0.5f, 0, 0), Vec3(1, 0, 0), 1);
    ASSERT_TRUE(cut.has_value());
    for (const Mesh* hull : {&cut->frontHull, &cut->backHull}) {
        EXPECT_EQ(hull->submeshCount(), 2u);
        EXPECT_TRUE(isClosed(*hull));
    }
    const std::optional<MeshSlice> appended = slicer.slice(mesh, Vec3(0.5f, 0, 0), Vec3(1, 0, 0));
    ASSERT_TRUE(appended.has_value());
    // With the cap merged, submesh 1 holds its own cut surface plus the cap, which the appended
    // variant keeps apart in submeshes 1 and 2.
    EXPECT_NEAR(areaOf(cut->frontHull, 1), areaOf(appended->frontHull, 1) + areaOf(appended->frontHull, 2), 1e-9);
    EXPECT_NEAR(areaOf(appended->frontHull, 2), 4.0, 1e-6);
}

// The bar diced the way the cutter does it: one layer off the top (the part behind a
// downward plane), that layer into x strips, each strip into z cells, with the cutter's
// look-ahead cut deciding whether a remainder is a cell.
TEST(MeshSlicer, DicesARoundedBarIntoSixteenClosedCellsPerLayer) {
    const Mesh bar = soapBar(2000);
    const Vec3 size = bar.bounds().size();
    const int xSlices = 4, ySlices = 3, zSlices = 4;
    MeshSlicer slicer;
    Mesh rest = bar;
    double diced = 0;
    for (int stage = 0; stage < ySlices; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Mesh slab = rest;
        if (stage + 1 < ySlices) {
            // With three layers the planes lie a sixth of the height above and below the middle.
            // This and the planes below take the bar to be centred on the origin. The last stage
            // makes no cut: what is left is the layer.
            const float y = size.y / 2 - size.y / float(ySlices) * float(stage + 1);
            std::optional<MeshSlice> layer = slicer.slice(rest, Vec3(0, y, 0), Vec3(0, -1, 0));
            ASSERT_TRUE(layer.has_value());
            slab = std::move(layer->backHull);
            rest = std::move(layer->frontHull);
        }
        std::vector<Mesh> strips;
        Mesh piece = slab;
        for (int i = 1; i < xSlices; ++i) {
            const float x = -size.x / 2 + size.x / float(xSlices) * float(i);
            std::optional<MeshSlice> cut = slicer.slice(piece, Vec3(x, 0, 0), Vec3(1, 0, 0));
            if (!cut) continue;
            strips.push_back(std::move(cut->backHull));
            piece = std::move(cut->frontHull);
        }
        strips.push_back(piece);
        auto zPlane = [&](int i) { return Vec3(0, 0, -size.z / 2 + size.z / float(zSlices) * float(i + 1)); };
        std::vector<Mesh> cells;
        for (const Mesh& strip : strips) {
            piece = strip;
            for (int i = 0; i + 1 < zSlices; ++i) {
                std::optional<MeshSlice> cut = slicer.slice(piece, zPlane(i), Vec3(0, 0, 1));
                if (!cut) continue;
                cells.push_back(cut->backHull);
                const bool last = i + 2 == zSlices;
                // The remainder is a cell after the last plane, or when the next plane would miss
                // it. In the second case the next round's cut misses as well and is skipped, so
                // the remainder is not added twice.
                if (last || !slicer.slice(cut->frontHull, zPlane(i + 1), Vec3(0, 0, 1)))
                    cells.push_back(cut->frontHull);
                // Moved only after the look-ahead and the copy into the cells, which both still
                // need the hull.
                piece = std::move(cut->frontHull);
            }
        }
        ASSERT_EQ(cells.size(), 16u);
        double cellVolume = 0;
        for (const Mesh& cell : cells) {
            EXPECT_TRUE(isClosed(cell));
            EXPECT_EQ(degenerateTriangles(cell), 0u);
            EXPECT_GT(volumeOf(cell), 0);
            cellVolume += volumeOf(cell);
        }
        EXPECT_LT(std::abs(cellVolume - volumeOf(slab)) / volumeOf(slab), 1e-5);
        diced += cellVolume;
    }
    EXPECT_LT(std::abs(diced - volumeOf(bar)) / volumeOf(bar), 1e-5);
}

TEST(MeshSlicer, StaysClosedThroughSliversAndManyCutsInARow) {
    MeshSlicer slicer;
    const Mesh bar = soapBar(2000);
    // The bar has a vertex row at x = 0; 2e-5 is just outside what counts as on the plane.
    for (float x : {3e-5f, -3e-5f, 1e-6f, 1.9998f}) {
        SCOPED_TRACE(x);
        const std::optional<MeshSlice> cut = slicer.slice(bar, Vec3(x, 0, 0), Vec3(1, 0, 0));
        ASSERT_TRUE(cut.has_value());
        expectCleanCut(bar, *cut, Vec3(x, 0, 0), Vec3(1, 0, 0), kSection);
    }

    // A fixed seed repeats the run on one toolchain. The distribution's algorithm and the order in
    // which the arguments below are evaluated are left to the implementation, so other toolchains
    // may try other planes.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    Mesh piece = torus(1, 0.35f, 32, 16);
    int cuts = 0;
    for (int i = 0; i < 60 && piece.triangleCount() > 0; ++i) {
        const Bounds b = piece.bounds();
        // Stays within 0.4 of the extent from the centre on each axis, so the plane passes through
        // the bounding box, though it can still miss the piece itself.
        const Vec3 point = b.center() + 0.4f * b.size() * Vec3(unit(random), unit(random), unit(random));
        const Vec3 normal(unit(random), unit(random), unit(random));
        std::optional<MeshSlice> cut = slicer.slice(piece, point, normal);
        if (!cut) continue;
        SCOPED_TRACE("cut " + std::to_string(i));
        expectCleanCut(piece, *cut, point, normal, kSection);
        ++cuts;
        // Going on with the larger hull keeps the piece from shrinking to nothing too soon. It
        // carries its earlier caps as extra submeshes, so each clean cut also tests a mesh with
        // one submesh more.
        piece = std::move(volumeOf(cut->frontHull) > volumeOf(cut->backHull) ? cut->frontHull : cut->backHull);
    }
    // Planes that miss are skipped, so without this count the loop could pass with hardly a cut
    // checked.
    EXPECT_GT(cuts, 20);
}

TEST(MeshSlicer, CapsAnOpenMeshOnlyWhereTheOutlineCloses) {
    Mesh open = box();
    std::vector<uint32_t>& triangles = open.submeshes[0];
    std::vector<uint32_t> kept;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        // Only the top face has all three corners above 0.5; triangles of the sides reach down to
        // y = -1 and are kept.
        const bool top = open.positions[triangles[t]].y > 0.5f && open.positions[triangles[t + 1]].y > 0.5f &&
                         open.positions[triangles[t + 2]].y > 0.5f;
        if (!top) kept.insert(kept.end(), triangles.begin() + long(t), triangles.begin() + long(t) + 3);
    }
    triangles = kept;
    MeshSlicer slicer;

    const std::optional<MeshSlice> across = slicer.slice(open, Vec3(0.2f, 0, 0), Vec3(1, 0, 0));
    ASSERT_TRUE(across.has_value());
    // The section runs out at the missing top, so its outline stays open. The cap submesh is still
    // there, but empty.
    EXPECT_TRUE(across->frontHull.submeshes[1].empty());
    EXPECT_TRUE(across->backHull.submeshes[1].empty());
    EXPECT_EQ(degenerateTriangles(across->frontHull) + degenerateTriangles(across->backHull), 0u);

    const std::optional<MeshSlice> below = slicer.slice(open, Vec3(0, 0.2f, 0), Vec3(0, 1, 0));
    ASSERT_TRUE(below.has_value());
    // Below the opening the section is a full 2 x 2 square and gets its cap. That closes the lower
    // hull, while the upper one still lacks its top.
    EXPECT_NEAR(areaOf(below->backHull, 1), 4.0, 1e-6);
    EXPECT_TRUE(isClosed(below->backHull));
    EXPECT_FALSE(isClosed(below->frontHull));
}

TEST(MeshSlicer, RefusesUnusableInputWithOneLogLine) {
    const struct {
        const char* name;
        std::function<void(Mesh&)> damage;
        Vec3 normal;
        const char* line;
    } cases[] = {
        {"index out of range",
         [](Mesh& m) { m.submeshes[0][4] = 9999; },
         {1, 0, 0},
         "Slicing mesh \"rounded box\": vertex arrays of different lengths or an index out of range; not cut"},
        {"short normal array",
         [](Mesh& m) { m.normals.pop_back(); },
         {1, 0, 0},
         "Slicing mesh \"rounded box\": vertex arrays of different lengths or an index out of range; not cut"},
        {"broken triangle list",
         [](Mesh& m) { m.submeshes[0].pop_back(); },
         {1, 0, 0},
         "Slicing mesh \"rounded box\": vertex arrays of different lengths or an index out of range; not cut"},
        {"not a number",
         [](Mesh& m) { m.positions[3].y = std::nanf(""); },
         {1, 0, 0},
         "Slicing mesh \"rounded box\": distances to the plane that are not finite; not cut"},
        {"zero normal", [](Mesh&) {}, {0, 0, 0}, "Slicing plane without a usable point or normal; nothing cut"},
    };
    MeshSlicer slicer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = box();
        c.damage(mesh);
        // The log is shared, so it is emptied after the mesh is built and just before the cut.
        // Comparing the whole list then fails on a missing line as well as on an extra one.
        debugLog().clear();
        EXPECT_FALSE(slicer.slice(mesh, Vec3(0.1f, 0, 0), c.normal).has_value());
        EXPECT_EQ(debugLog().lines(), std::vector<std::string>{c.line});
    }
}

} // namespace
} // namespace cb
