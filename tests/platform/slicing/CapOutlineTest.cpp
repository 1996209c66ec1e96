#include "platform/slicing/CapOutline.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace cb {
namespace {

std::vector<std::vector<uint32_t>> loopsOf(const CapOutline& outline) {
    std::vector<std::vector<uint32_t>> loops;
    for (size_t i = 0; i < outline.loopCount(); ++i) {
        std::vector<uint32_t> loop(outline.loopPoints().begin() + outline.loopStarts()[i],
                                   outline.loopPoints().begin() + outline.loopStarts()[i + 1]);
        // Start each loop at its smallest point so loops compare whatever point chaining began at.
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        loops.push_back(loop);
    }
    std::sort(loops.begin(), loops.end());
    return loops;
}

std::vector<OutlineSegment> chain(const std::vector<uint32_t>& points) {
    std::vector<OutlineSegment> segments;
    for (size_t i = 0; i < points.size(); ++i) segments.push_back({points[i], points[(i + 1) % points.size()]});
    return segments;
}

// Point 0 in the middle, 1 and 2 to its right, 3 and 4 to its left.
const std::vector<glm::dvec2> kPoints{{0, 0}, {2, -1}, {2, 1}, {-2, 1}, {-2, -1}};
// A square (5, 0 halfway along its bottom, 6, 7, 8) with a hole (1, 2) whose tip is 0.
const std::vector<glm::dvec2> kTouching{{0, -4}, {-1, -2}, {1, -2}, {}, {}, {-4, -4}, {4, -4}, {4, 4}, {-4, 4}};

// A square (4, 5, 6, 7) and a diamond hole (0, 1, 2, 3) touching its bottom and top sides.
const std::vector<glm::dvec2> kPinched{{0, -4}, {-2, 0}, {0, 4}, {2, 0}, {-4, -4}, {4, -4}, {4, 4}, {-4, 4}};

// A square (5, 0 halfway along its bottom, 6, 7, 8) with two holes (1, 2 and 3, 4) whose
// tips are 0.
const std::vector<glm::dvec2> kTwoTips{{0, -4}, {-3, -2}, {-1, -2}, {1, -2}, {3, -2},
                                       {-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
// kPinched with points halfway up the square's sides (8 right, 11 left) and a small hole
// beside each (8, 10, 9 and 11, 12, 13).
const std::vector<glm::dvec2> kPinchedWithSideHoles{{0, -4}, {-2, 0}, {0, 4},  {2, 0},  {-4, -4},
                                                    {4, -4}, {4, 4},  {-4, 4}, {4, 0},  {3, 1},
                                                    {3, -1}, {-4, 0}, {-3, 1}, {-3, -1}};

// A square (0, 1, 2, 3) with a hole (4, 5, 6, 7, 8) and, inside the hole, an island (4, 7, 9)
// touching the hole's outline at two corners.
const std::vector<glm::dvec2> kIsland{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2},
                                      {2, 8}, {8, 8},  {8, 2},   {5, 1},  {5, 4}};

std::vector<OutlineSegment> joined(std::vector<OutlineSegment> a, const std::vector<OutlineSegment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CapOutline, ChainsClosedLoops) {
    const struct {
        const char* name;
        const std::vector<glm::dvec2>& points;
        std::vector<OutlineSegment> segments;
        std::vector<std::vector<uint32_t>> loops;
    } cases[] = {
        {"one loop", kPoints, chain({0, 1, 2, 3}), {{0, 1, 2, 3}}},
        {"two areas meeting at point 0", kPoints, chain({0, 1, 2, 0, 3, 4}), {{0, 1, 2}, {0, 3, 4}}},
        {"a hole touching its outline", kTouching, chain({5, 0, 1, 2, 0, 6, 7, 8}), {{0, 1, 2, 0, 6, 7, 8, 5}}},
        {"a hole touching its outline at two points",
         kPinched,
         joined(chain({4, 0, 5, 6, 2, 7}), chain({0, 1, 2, 3})),
         {{0, 1, 2, 7, 4}, {0, 5, 6, 2, 3}}},
        {"the same, chained from the hole round the whole square and back into the hole",
         kPinched,
         {{1, 2}, {2, 7}, {7, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 2}, {2, 3}, {3, 0}, {0, 1}},
         {{0, 1, 2, 7, 4}, {0, 5, 6, 2, 3}}},
        {"an island in a hole touching it at two points stays an island",
         kIsland,
         joined(joined(chain({0, 1, 2, 3}), chain({4, 5, 6, 7, 8})), chain({4, 7, 9})),
         {{0, 1, 2, 3}, {4, 5, 6, 7, 8}, {4, 7, 9}}},
        {"two holes touching the outline at one point",
         kTwoTips,
         joined(joined(chain({5, 0, 6, 7, 8}), chain({0, 1, 2})), chain({0, 3, 4})),
         {{0, 1, 2, 0, 3, 4}, {0, 6, 7, 8, 5}}},
        {"a hole touching one of the lobes another hole parts the outline into",
         kPinchedWithSideHoles,
         joined(joined(chain({4, 0, 5, 8, 6, 2, 7, 11}), chain({0, 1, 2, 3})), chain({11, 12, 13})),
         {{0, 1, 2, 7, 11, 4}, {0, 5, 8, 6, 2, 3}, {11, 12, 13}}},
        {"open chain", kPoints, {{0, 1}, {1, 2}, {2, 3}}, {}},
        {"edge run both ways",
         kPoints,
         [] {
             std::vector<OutlineSegment> s = chain({0, 1, 2});
             s.push_back({3, 4});
             s.push_back({4, 3});
             return s;
         }(),
         {{0, 1, 2}}},
        {"zero-length segment",
         kPoints,
         [] {
             std::vector<OutlineSegment> s = chain({0, 1, 2});
             s.push_back({3, 3});
             return s;
         }(),
         {{0, 1, 2}}},
    };
    CapOutline outline;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outline.build(c.points, c.segments);
        EXPECT_EQ(loopsOf(outline), c.loops);
    }
}

} // namespace
} // namespace cb
