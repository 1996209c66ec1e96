#include "platform/slicing/CapTriangulator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace cb {
namespace {

// A polygon given as loops of points; rectangles get extra points along their sides so the
// collinear runs a flat face leaves are part of every case.
using Point = CapTriangulator::Point;

struct Polygon {
    std::vector<Point> points;
    std::vector<uint32_t> loopPoints;
    std::vector<uint32_t> loopStarts{0};

    void addLoop(const std::vector<Point>& loop) {
        for (Point p : loop) {
            loopPoints.push_back(uint32_t(points.size()));
            points.push_back(p);
        }
        loopStarts.push_back(uint32_t(loopPoints.size()));
    }
    // Corners in order, each side split into `parts` collinear pieces.
    void addDividedLoop(const std::vector<Point>& corners, int parts) {
        std::vector<Point> loop;
        for (size_t i = 0; i < corners.size(); ++i)
            for (int k = 0; k < parts; ++k)
                loop.push_back(glm::mix(corners[i], corners[(i + 1) % corners.size()], double(k) / double(parts)));
        addLoop(loop);
    }
};

std::vector<Point> rectangle(double x0, double y0, double x1, double y1, bool clockwise = false) {
    if (clockwise) return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

double twiceArea(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The triangles tile the polygon exactly: all counter-clockwise (but for at most `inward`
// of clockwise area), areas adding up, every outline edge used once in its own direction,
// every other edge once each way.
void expectTiling(const Polygon& polygon, const std::vector<uint32_t>& triangles, double area, double inward = 0) {
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    double covered = 0, clockwise = 0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const double twice = twiceArea(polygon.points[a], polygon.points[b], polygon.points[c]);
        if (inward == 0) {
            EXPECT_GT(twice, 0);
        }
        clockwise += std::max(-twice / 2, 0.0);
        covered += twice / 2;
        ++uses[{a, b}];
        ++uses[{b, c}];
        ++uses[{c, a}];
    }
    EXPECT_NEAR(covered, area, 1e-6 * area);
    EXPECT_LE(clockwise, inward);
    for (size_t l = 0; l + 1 < polygon.loopStarts.size(); ++l) {
        for (uint32_t k = polygon.loopStarts[l]; k < polygon.loopStarts[l + 1]; ++k) {
            const uint32_t next = k + 1 < polygon.loopStarts[l + 1] ? k + 1 : polygon.loopStarts[l];
            const std::pair<uint32_t, uint32_t> edge{polygon.loopPoints[k], polygon.loopPoints[next]};
            EXPECT_EQ(uses[edge], 1) << "outline edge " << edge.first << "-" << edge.second;
            uses.erase(edge);
        }
    }
    for (const auto& [edge, count] : uses) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(uses.count({edge.second, edge.first}), 1u) << "inner edge " << edge.first << "-" << edge.second;
    }
}

TEST(CapTriangulator, TilesConvexConcaveHoledAndSeparateOutlines) {
    const struct {
        const char* name;
        Polygon polygon;
        double area;
    } cases[] = {
        {"square with collinear runs",
         [] {
             Polygon p;
             p.addDividedLoop(rectangle(0, 0, 4, 2), 7);
             return p;
         }(),
         8},
        {"L with collinear runs",
         [] {
             Polygon p;
             p.addDividedLoop({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 3);
             return p;
         }(),
         5},
        {"comb",
         [] {
             Polygon p;
             p.addLoop(
                 {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
             return p;
         }(),
         11},
        {"square with two holes",
         [] {
             Polygon p;
             p.addDividedLoop(rectangle(0, 0, 6, 4), 4);
             p.addDividedLoop(rectangle(1, 1, 2, 3, true), 2);
             p.addDividedLoop(rectangle(3, 1, 5, 2, true), 3);
             return p;
         }(),
         24 - 2 - 2},
        {"square with a hole touching it, one loop through the point they share",
         [] {
             Polygon p;
             p.points = {{0, -4}, {-1, -2}, {1, -2}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}};
             p.loopPoints = {0, 1, 2, 0, 3, 4, 5, 6};
             p.loopStarts = {0, 8};
             return p;
         }(),
         64 - 2},
        {"square with a hole touching it, the hole a loop of its own",
         [] {
             Polygon p;
             p.points = {{0, -4}, {-1, -2}, {1, -2}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}};
             p.loopPoints = {0, 3, 4, 5, 6, 0, 1, 2};
             p.loopStarts = {0, 5, 8};
             return p;
         }(),
         64 - 2},
        {"square with a hole touching two holes that reach farther right (joined first)",
         [] {
             Polygon p;
             p.points = {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {1, 3}, {2, 4}, {3, 3}, {2, 2},
                         {6, 5}, {6, 4.5}, {6, 1.5}, {6, 1}};
             p.loopPoints = {0, 1, 2, 3, 4, 5, 6, 7, 5, 8, 9, 7, 10, 11};
             p.loopStarts = {0, 4, 8, 11, 14};
             return p;
         }(),
         48 - 2 - 1 - 1},
        {"outline with a hole touching two of its corners, a sliver between",
         [] {
             Polygon p;
             p.points = {{0, 3}, {2, 0}, {4, 0}, {6, 0}, {8, 3}, {8, 6}, {0, 6}, {4, 3}, {4, 0x1p-20}};
             p.loopPoints = {0, 1, 2, 3, 4, 5, 6, 1, 7, 3, 8};
             p.loopStarts = {0, 7, 11};
             return p;
         }(),
         42 - 6 + 2 * 0x1p-20},
        {"square passing the middles of its bottom and top twice, a hole touching each",
         [] {
             Polygon p;
             p.points = {{-4, -4}, {0, -4}, {-1, -2}, {1, -2}, {4, -4}, {4, 4}, {0, 4}, {1, 2}, {-1, 2}, {-4, 4}};
             p.loopPoints = {0, 1, 2, 3, 1, 4, 5, 6, 7, 8, 6, 9};
             p.loopStarts = {0, 12};
             return p;
         }(),
         64 - 2 - 2},
        {"two squares and an island in a hole",
         [] {
             Polygon p;
             p.addDividedLoop(rectangle(0, 0, 1, 1), 2);
             p.addDividedLoop(rectangle(2, 0, 8, 6), 3);
             p.addDividedLoop(rectangle(3, 1, 7, 5, true), 2);
             p.addDividedLoop(rectangle(4, 2, 6, 4), 2);
             return p;
         }(),
         1 + 36 - 16 + 4},
    };
    CapTriangulator triangulator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> triangles;
        triangulator.triangulate(c.polygon.points, c.polygon.loopPoints, c.polygon.loopStarts, triangles);
        expectTiling(c.polygon, triangles, c.area);
    }
}

// Float rounding can make an outline along a straight side step forth and back across it
// (a sliver between two passes through one point), or leave a hole thinner than the flat
// turn. A sliver is covered on its own, the way it runs, and the rest as if it were not there.
TEST(CapTriangulator, CoversSliversOnTheirOwn) {
    constexpr double step = 0x1p-20;
    Polygon steppingBack;
    steppingBack.points = {{0, 0}, {2, 0}, {3, step}, {4, -step}, {8, 0}, {8, 8}, {0, 8}};
    steppingBack.loopPoints = {0, 1, 2, 3, 1, 4, 5, 6};
    steppingBack.loopStarts = {0, 8};
    Polygon thinHole;
    thinHole.addLoop(rectangle(0, 0, 4, 4));
    thinHole.addLoop({{1, 2}, {2, 2 + step}, {3, 2}});
    const struct {
        const char* name;
        const Polygon& polygon;
        double area, sliver; // the sliver runs clockwise
    } cases[] = {{"stepping back across a side", steppingBack, 64, 1.5 * step}, {"thin hole", thinHole, 16, step}};
    CapTriangulator triangulator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> triangles;
        triangulator.triangulate(c.polygon.points, c.polygon.loopPoints, c.polygon.loopStarts, triangles);
        expectTiling(c.polygon, triangles, c.area - c.sliver, c.sliver);
    }
}

// Outlines float rounding has folded, from sections of small meshes far from the origin (in
// units of their coordinates' last place): in each, one triangle has no corner inside it and
// yet cannot be an ear, and clipped as one it covers area twice over.
// - A knot: from the origin out to (-1064, 2335) and (-25223, -7711), back to a knot a few
//   units wide just below the origin, and out and back again beside the first side, a little
//   to the right of it (a clockwise sliver of 69,607 there). The edge from the knot out to
//   (-998, 2321) runs right through the triangle of the first two sides.
// - A run back along a side: from (100, 50) to (0, 50), back along it a unit above (outside)
//   as far as (60, 51), then down to (40, 0) across that side: the triangle at (100, 50) has
//   that side, which the way down crosses, and its convex neighbours do too, so clipping
//   must go on at the corner with the least area. Only the sliver between the run and the
//   side (70) may turn clockwise.
TEST(CapTriangulator, ClipsNoEarThatTheFoldedOutlineCrosses) {
    Polygon knot;
    knot.points = {{0, 0}, {-1064, 2335}, {-25223, -7711}, {-2, -31}, {-4, -31}, {-1, -26}, {1, -16}, {-998, 2321}};
    knot.loopPoints = {0, 1, 2, 3, 4, 5, 3, 6, 5, 7};
    knot.loopStarts = {0, 10};
    Polygon runBack;
    runBack.addLoop({{100, 50}, {0, 50}, {20, 51}, {40, 51}, {60, 51}, {40, 0}});
    const struct {
        const char* name;
        const Polygon& polygon;
        double inward;
    } cases[] = {{"knot", knot, 69607}, {"run back along a side", runBack, 70}};
    CapTriangulator triangulator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> triangles;
        triangulator.triangulate(c.polygon.points, c.polygon.loopPoints, c.polygon.loopStarts, triangles);
        const uint32_t count = uint32_t(c.polygon.loopPoints.size());
        expectTiling(c.polygon, triangles, CapTriangulator::signedArea(c.polygon.points, c.polygon.loopPoints.data(), count),
                     c.inward);
    }
}

// A sliver of a hole float rounding has pushed partly out through the side of a section
// (its middle corner lies outside it), again in units of the last place: joined in, the hole
// folds the ring, which was covered with 21 million units turning inwards. Covered apart,
// inside out, it turns only its own area (1,250) inwards, besides what the outline's own step
// back at its far corner (5,738) does.
TEST(CapTriangulator, CoversAHolePushedPartlyOutThroughItsOutlineApart) {
    Polygon polygon;
    polygon.addLoop({{0, 0}, {19275, 34405}, {19276, 34406}, {-1955, 1700}});
    polygon.addLoop({{-280, 246}, {-558, 484}, {-829, 725}});
    CapTriangulator triangulator;
    std::vector<uint32_t> triangles;
    triangulator.triangulate(polygon.points, polygon.loopPoints, polygon.loopStarts, triangles);
    const double outline = CapTriangulator::signedArea(polygon.points, polygon.loopPoints.data(), 4);
    const double hole = CapTriangulator::signedArea(polygon.points, polygon.loopPoints.data() + 4, 3);
    ASSERT_EQ(hole, -1250);
    expectTiling(polygon, triangles, outline + hole, 1250 + 5738);
}

TEST(CapTriangulator, SkipsLoopsWithoutArea) {
    Polygon polygon;
    polygon.addLoop({{0, 0}, {1, 0}, {2, 0}, {1, 0}});         // there and back along a line
    polygon.addLoop({{5, 5}, {6, 5}, {7, 5.0000001}, {6, 5}}); // the same, with rounding
    CapTriangulator triangulator;
    std::vector<uint32_t> triangles;
    triangulator.triangulate(polygon.points, polygon.loopPoints, polygon.loopStarts, triangles);
    EXPECT_TRUE(triangles.empty());
}

// Float rounding can turn a speck of a section inside out: a clockwise loop inside nothing.
// Its edges still get their triangles, wound its way.
TEST(CapTriangulator, CoversAnInsideOutLoopTheWayItRuns) {
    Polygon polygon;
    polygon.addDividedLoop(rectangle(10, 10, 10.001, 10.002, true), 3);
    CapTriangulator triangulator;
    std::vector<uint32_t> triangles;
    triangulator.triangulate(polygon.points, polygon.loopPoints, polygon.loopStarts, triangles);
    Polygon mirrored = polygon; // the same loop run the other way tiles it counter-clockwise
    std::reverse(mirrored.loopPoints.begin(), mirrored.loopPoints.end());
    for (size_t t = 0; t < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
    expectTiling(mirrored, triangles, 0.001 * 0.002);
}

// Float rounding can push a hole through its outline, where no bridge reaches it. The hull
// must stay closed all the same: every loop edge gets one triangle running its way.
TEST(CapTriangulator, GivesEveryEdgeOfAHolePushedThroughItsOutlineATriangle) {
    Polygon polygon;
    polygon.addLoop(rectangle(0, 0, 4, 4));
    polygon.addLoop(rectangle(3, 1, 5, 2, true)); // sticks out past x = 4
    CapTriangulator triangulator;
    std::vector<uint32_t> triangles;
    triangulator.triangulate(polygon.points, polygon.loopPoints, polygon.loopStarts, triangles);
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (size_t t = 0; t < triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++uses[{triangles[t + k], triangles[t + (k + 1) % 3]}];
    for (size_t l = 0; l + 1 < polygon.loopStarts.size(); ++l)
        for (uint32_t k = polygon.loopStarts[l]; k < polygon.loopStarts[l + 1]; ++k) {
            const uint32_t next = k + 1 < polygon.loopStarts[l + 1] ? k + 1 : polygon.loopStarts[l];
            EXPECT_EQ((uses[{polygon.loopPoints[k], polygon.loopPoints[next]}]), 1);
        }
}

} // namespace
} // namespace cb
