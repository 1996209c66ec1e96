/*
 * Applies blend shapes to a two-vertex mesh small enough to work out by hand and checks the mesh
 * written to the output argument. The base stays const throughout, and the output may be reused
 * between calls.
 */
#include "platform/engine/render/BlendShapes.h"

#include <gtest/gtest.h>
#include <vector>

namespace cb {
namespace {

Mesh twoVertexMesh() {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}};
    m.normals = {{0, 1, 0}, {0, 1, 0}};
    // This shape has no normal deltas at all, which is allowed: it moves positions only.
    m.blendShapes.push_back({"Up", {{0, 2, 0}, {0, 0, 0}}, {}});
    m.blendShapes.push_back({"Tilt", {{0, 0, 0}, {0, 0, 4}}, {{1, -1, 0}, {0, 0, 0}}});
    return m;
}

TEST(BlendShapes, WeightsScaleTheDeltasAsPercent) {
    const Mesh base = twoVertexMesh();
    Mesh out;
    const std::vector<float> weights{50.0f, 25.0f};
    applyBlendShapes(base, weights, out);
    // Half of the 2-unit delta gives y = 1, and a quarter of the 4-unit delta gives z = 1 on the
    // other vertex.
    EXPECT_EQ(out.positions[0], Vec3(0, 1, 0));
    EXPECT_EQ(out.positions[1], Vec3(1, 0, 1));
    // The blended normal is (0.25, 0.75, 0) before scaling, so unit length proves it is normalised
    // again.
    EXPECT_NEAR(glm::length(out.normals[0]), 1.0f, 1e-6f);
    EXPECT_GT(out.normals[0].x, 0.0f);
    EXPECT_EQ(out.bounds().max, Vec3(1, 1, 1));
    EXPECT_TRUE(out.blendShapes.empty());
}

TEST(BlendShapes, ZeroAndMissingWeightsLeaveTheBaseAndEveryCallBumpsTheVersion) {
    const Mesh base = twoVertexMesh();
    Mesh out;
    applyBlendShapes(base, {}, out);
    const uint64_t first = out.version();
    EXPECT_EQ(out.positions, base.positions);
    const std::vector<float> weights{0.0f};
    applyBlendShapes(base, weights, out);
    EXPECT_EQ(out.positions, base.positions);
    EXPECT_GT(out.version(), first);
}

TEST(BlendShapes, ShapeWithWrongDeltaCountIsSkipped) {
    Mesh base = twoVertexMesh();
    // One delta for two vertices drops the whole shape, so even vertex 0, which still has its
    // delta, stays at y = 0.
    base.blendShapes[0].deltaPositions.pop_back();
    Mesh out;
    const std::vector<float> weights{100.0f, 100.0f};
    applyBlendShapes(base, weights, out);
    EXPECT_EQ(out.positions[0], Vec3(0, 0, 0));
    EXPECT_EQ(out.positions[1], Vec3(1, 0, 4));
}

} // namespace
} // namespace cb
