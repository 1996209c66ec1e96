#include "platform/slicing/CapBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace cb {
namespace {

// Rotated to start at the smallest id, so triangles compare whatever corner they start at.
std::vector<uint32_t> rotated(std::vector<uint32_t> triangle) {
    std::rotate(triangle.begin(), std::min_element(triangle.begin(), triangle.end()), triangle.end());
    return triangle;
}

// A small face standing across the plane, its corners within the on-plane distance of it: in
// the plane coordinates (y left out for this normal) its corners lie on one line, in space
// they span a triangle, and the hull's edges along it need the cap's triangle running back.
TEST(CapBuilder, CoversALoopOnOneLineInThePlaneCoordinatesThatSpansATriangleInSpace) {
    const Vec3 normal = glm::normalize(Vec3(-0.3f, -0.68f, 0.67f));
    ASSERT_EQ(CapBuilder::droppedAxis(normal), 1);
    const std::vector<Vec3> points{{48.44099f, -49.99502f, -49.99524f},
                                   {48.44093f, -49.99498f, -49.99524f},
                                   {48.44085f, -49.99496f, -49.99524f}};
    CapBuilder cap;
    cap.build(points, {{0, 1}, {1, 2}, {2, 0}}, normal);
    ASSERT_EQ(cap.triangles().size(), 3u);
    EXPECT_EQ(rotated(cap.triangles()), (std::vector<uint32_t>{0, 2, 1}));
}

// The same kind of face can be what is left of a loop touching itself once its touching
// parts are taken apart: here a square's outline passes one point three times, around a hole
// touching it there and along the standing face (its corners apart along y, which the plane
// coordinates (z, x) leave out). Every outline edge still gets one cap triangle running back.
TEST(CapBuilder, CoversTheFaceOnOneLineInThePlaneCoordinatesThatALoopTouchingItselfLeaves) {
    auto at = [](float z, float x, float y) { return Vec3(x, y, z); };
    const std::vector<Vec3> points{at(0, 0, 0),     at(2, 0, 0),      at(2, 2, 0),      at(0, 2, 0),
                                   at(0.2f, 0.8f, 0), at(0.8f, 0.2f, 0), at(-0.5f, 0, 0.1f), at(-1, 0, -0.1f)};
    const std::vector<OutlineSegment> segments{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4},
                                               {4, 5}, {5, 0}, {0, 6}, {6, 7}, {7, 0}};
    CapBuilder cap;
    cap.build(points, segments, Vec3(0, 1, 0));
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    const std::vector<uint32_t>& triangles = cap.triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++uses[{triangles[t + k], triangles[t + (k + 1) % 3]}];
    for (const OutlineSegment& s : segments)
        EXPECT_EQ((uses[{s.to, s.from}]), 1) << "outline edge " << s.from << "-" << s.to;
}

// On one line in space as well, the loop has nothing to cover.
TEST(CapBuilder, LeavesALoopOnOneLineInSpaceUncovered) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {2, 4, 0}};
    CapBuilder cap;
    cap.build(points, {{0, 1}, {1, 2}, {2, 0}}, Vec3(0, 0, 1));
    EXPECT_TRUE(cap.triangles().empty());
}

} // namespace
} // namespace cb
