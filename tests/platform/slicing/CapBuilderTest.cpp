#include "platform/slicing/CapBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// On one line in space as well, the loop has nothing to cover.
TEST(CapBuilder, LeavesALoopOnOneLineInSpaceUncovered) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {2, 4, 0}};
    CapBuilder cap;
    cap.build(points, {{0, 1}, {1, 2}, {2, 0}}, Vec3(0, 0, 1));
    EXPECT_TRUE(cap.triangles().empty());
}

} // namespace
} // namespace cb
