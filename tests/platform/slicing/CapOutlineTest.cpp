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

TEST(CapOutline, ChainsClosedLoopsPassingEachPointOnce) {
    const struct {
        const char* name;
        std::vector<OutlineSegment> segments;
        std::vector<std::vector<uint32_t>> loops;
    } cases[] = {
        {"one loop", chain({0, 1, 2, 3}), {{0, 1, 2, 3}}},
        {"touching itself at point 0", chain({0, 1, 2, 0, 3, 4}), {{0, 1, 2}, {0, 3, 4}}},
        {"open chain", {{0, 1}, {1, 2}, {2, 3}}, {}},
        {"edge run both ways",
         [] {
             std::vector<OutlineSegment> s = chain({0, 1, 2});
             s.push_back({4, 5});
             s.push_back({5, 4});
             return s;
         }(),
         {{0, 1, 2}}},
        {"zero-length segment",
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
        outline.build(6, c.segments);
        EXPECT_EQ(loopsOf(outline), c.loops);
    }
}

} // namespace
} // namespace cb
