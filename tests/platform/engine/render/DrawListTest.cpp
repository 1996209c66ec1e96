/*
 * Feeds sprites, meshes, lines, particles and screen quads into a draw list and inspects the
 * geometry and batches that come out, with no graphics context involved. The fixture begins the
 * list with a fixed camera and a 64 by 64 target; each test then adds items and calls finish
 * before it reads anything back. Order is judged from the batches, and shape from vertices reached
 * through the index list. The last test covers the colour packing that the vertices use.
 */
#include "platform/engine/render/DrawList.h"

#include <gtest/gtest.h>
#include <vector>

namespace cb {
namespace {

// Orthographic camera at z = -10 looking along +Z, two world units tall and wide.
CameraView frontCamera() {
    return CameraView::orthographic(Vec3(0, 0, -10), Quat(1, 0, 0, 0), 1.0f, 1.0f, 0.1f, 100.0f);
}

// The sprite is 0.2 units wide, which leaves its left edge 0.1 to the left of the given position.
SpriteDraw spriteAt(Vec3 position, int order, TextureId texture = {}) {
    SpriteDraw s;
    s.world = glm::translate(Mat4(1.0f), position);
    s.sortingOrder = order;
    s.texture = texture;
    s.size = {0.2f, 0.2f};
    return s;
}

// Goes through the index list because a batch records where its indices start, not its vertices.
Vec3 firstVertexOf(const DrawList& list, const DrawBatch& batch) {
    return list.vertices()[list.indices()[batch.firstIndex]].position;
}

class DrawListTest : public ::testing::Test {
protected:
    // The list must be begun before anything is added, since the camera given here decides depth
    // order, line and particle facing, and which meshes are dropped.
    void SetUp() override { list.begin(frontCamera(), {64, 64}); }
    DrawList list;
};

// Each sprite has its own x, so the x values read back from the batches spell out the drawing
// order: 0.2, 0.3, 0.4, 0.1, 0.0.
TEST_F(DrawListTest, BlendedItemsGoBySortingOrderThenFarToNearThenSubmission) {
    const TextureId a{0, 1}, b{1, 1};
    // Alternate textures so that every sprite is its own batch and the order is visible.
    list.addSprite(spriteAt({0.0f, 0, 5}, 1, a)); // near, higher order: last
    list.addSprite(spriteAt({0.1f, 0, 1}, 0, b)); // nearest among order 0
    list.addSprite(spriteAt({0.2f, 0, 9}, 0, a)); // farthest among order 0: first
    list.addSprite(spriteAt({0.3f, 0, 4}, 0, b)); // same depth as the next: submitted first
    list.addSprite(spriteAt({0.4f, 0, 4}, 0, a));
    list.finish();
    std::vector<float> xs;
    // Adding 0.1 turns the left edge of the sprite back into the x it was placed at.
    for (const DrawBatch& batch : list.batches()) xs.push_back(firstVertexOf(list, batch).x + 0.1f);
    // In sorted order the textures run a, b, a, b, a. Two neighbours on one texture would merge
    // and leave fewer than five batches.
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_NEAR(xs[0], 0.2f, 1e-5f);
    EXPECT_NEAR(xs[1], 0.3f, 1e-5f);
    EXPECT_NEAR(xs[2], 0.4f, 1e-5f);
    EXPECT_NEAR(xs[3], 0.1f, 1e-5f);
    EXPECT_NEAR(xs[4], 0.0f, 1e-5f);
}

// The screen quad is added first and still comes out last, so the pass outranks the order of
// submission.
TEST_F(DrawListTest, PassesRunOpaqueThenBlendedThenScreen) {
    list.addScreenQuad({0, 0, 10, 10}, {0, 0, 1, 1}, {}, Color());
    list.addSprite(spriteAt({0, 0, 0}, 0));
    MeshDraw opaque;
    // A handmade id is enough here, as the list only carries it along and takes the bounds from
    // the addMesh arguments.
    opaque.mesh = {0, 1};
    list.addMesh(opaque, RenderQueue::Geometry, 0, Vec3(0), 1.0f);
    MeshDraw glass = opaque;
    list.addMesh(glass, RenderQueue::Transparent, -1, Vec3(0), 1.0f);
    list.finish();
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].pass, DrawPass::Opaque);
    EXPECT_EQ(list.batches()[1].kind, DrawBatch::Kind::Mesh); // order -1 comes before the sprite
    EXPECT_EQ(list.batches()[1].pass, DrawPass::Transparent);
    EXPECT_EQ(list.batches()[2].kind, DrawBatch::Kind::Quads);
    EXPECT_EQ(list.batches()[3].pass, DrawPass::Screen);
}

// Sprites and particles are both quads, so they can share a batch when texture and order agree.
TEST_F(DrawListTest, NeighboursOnOneTextureShareABatch) {
    const TextureId a{0, 1}, b{1, 1};
    for (int i = 0; i < 100; ++i) list.addSprite(spriteAt({0, 0, 1}, 0, a));
    list.addSprite(spriteAt({0, 0, 1}, 0, b));
    list.addParticles(std::vector<Vec3>(10, Vec3(0, 0, 1)), {}, {}, b, 0);
    list.finish();
    ASSERT_EQ(list.batches().size(), 2u);
    // Each quad takes 6 indices: 100 sprites make 600, and one sprite plus ten particles make 66.
    EXPECT_EQ(list.batches()[0].indexCount, 600u);
    EXPECT_EQ(list.batches()[1].indexCount, 66u);
}

// Unflipped, this sprite would span x from 0 to 1. Mirroring about the pivot at x = 0 moves it to
// -1 to 0.
TEST_F(DrawListTest, FlipMirrorsAboutThePivot) {
    SpriteDraw s = spriteAt({0, 0, 0}, 0);
    s.size = {1.0f, 1.0f};
    s.pivot = {0.0f, 0.0f}; // bottom-left corner on the object
    s.flipX = true;
    list.addSprite(s);
    list.finish();
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 4u);
    float minX = 1e9f, maxX = -1e9f;
    for (const QuadVertex& q : v) {
        minX = std::min(minX, q.position.x);
        maxX = std::max(maxX, q.position.x);
    }
    EXPECT_FLOAT_EQ(minX, -1.0f);
    EXPECT_FLOAT_EQ(maxX, 0.0f);
    // The corner nearest the pivot still shows the left edge of the texture, now on the right.
    for (const QuadVertex& q : v)
        if (q.position.x == 0.0f) {
            EXPECT_FLOAT_EQ(q.uv.x, 0.0f);
        }
}

TEST_F(DrawListTest, ScreenQuadsAreCutToTheClipWithTheirUvs) {
    // The clip leaves x from 50 to 100 and y from 25 to 50. The cut starts halfway along both
    // sides, so the texture coordinates start at 0.5 instead of squeezing the whole image into the
    // rest.
    list.addScreenQuad({0, 0, 100, 50}, {0, 0, 1, 1}, {}, Color(), Rect{50, 25, 100, 100});
    list.addScreenQuad({0, 0, 10, 10}, {0, 0, 1, 1}, {}, Color(), Rect{20, 20, 5, 5}); // outside: dropped
    list.finish();
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Vec3(50, 25, 0));
    EXPECT_EQ(v[2].position, Vec3(100, 50, 0));
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(v[0].uv.y, 0.5f);
    EXPECT_FLOAT_EQ(v[2].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(v[2].uv.y, 1.0f);
}

TEST_F(DrawListTest, LinesFaceTheCameraAndKeepTheirWidth) {
    const std::vector<Vec3> points{{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0.5f, 0}};
    list.addLine(points, 0.1f, Color(), 0);
    list.finish();
    const auto& v = list.vertices();
    // Every point yields one vertex on each side of the line, so three points give 6, and the two
    // segments between them take 6 indices each.
    ASSERT_EQ(v.size(), 6u);
    // First point: the strip spreads across the line, in the screen plane.
    EXPECT_NEAR(std::abs(v[0].position.y - v[1].position.y), 0.1f, 1e-5f);
    EXPECT_NEAR(v[0].position.z, 0.0f, 1e-5f);
    // Corner joint: mitered, so each side stays 0.05 from both segments.
    EXPECT_NEAR(std::abs(v[2].position.x - 0.5f), 0.05f, 1e-4f);
    EXPECT_NEAR(std::abs(v[2].position.y), 0.05f, 1e-4f);
    EXPECT_EQ(list.indices().size(), 12u);
}

TEST_F(DrawListTest, DegenerateLinesDrawNothingAndLoopsClose) {
    // Two equal points have no direction to spread the width across, so this line must add nothing
    // to the totals below.
    const std::vector<Vec3> same{{0, 0, 0}, {0, 0, 0}};
    list.addLine(same, 0.1f, Color(), 0);
    const std::vector<Vec3> triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    list.addLine(triangle, 0.1f, Color(), 0, true);
    list.finish();
    EXPECT_EQ(list.vertices().size(), 8u); // three points and the first again
    // Closing the loop makes three segments of 6 indices each.
    EXPECT_EQ(list.indices().size(), 18u);
}

TEST_F(DrawListTest, ParticlesAreSquaresFacingTheCamera) {
    const std::vector<Vec3> positions{{0, 0, 0}, {0.5f, 0, 0}};
    const std::vector<float> sizes{0.4f};
    // Colours are left out and only one size is given for two particles, so the second one shows
    // the fallbacks: white and 0.1.
    list.addParticles(positions, {}, sizes, {}, 0);
    list.finish();
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 8u);
    // Vertices 0 and 2 of a quad are opposite corners, so their difference gives both width and
    // height.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 0.4f, 1e-5f);
    EXPECT_NEAR(v[2].position.y - v[0].position.y, 0.4f, 1e-5f);
    EXPECT_NEAR(v[2].position.z, v[0].position.z, 1e-5f);
    EXPECT_NEAR(v[6].position.x - v[4].position.x, 0.1f, 1e-5f); // missing size: 0.1
    EXPECT_EQ(v[4].color, packPremultiplied(Color(1, 1, 1, 1)));
}

// Each mesh is a sphere of radius 1 against a view reaching from -1 to 1 in x: centred at 5 it
// starts at 4 and is out, at 1.5 it starts at 0.5 and is in.
TEST_F(DrawListTest, MeshesOutsideTheViewAreDropped) {
    MeshDraw draw;
    draw.mesh = {0, 1};
    list.addMesh(draw, RenderQueue::Geometry, 0, Vec3(5, 0, 0), 1.0f);    // beyond the right edge
    list.addMesh(draw, RenderQueue::Geometry, 0, Vec3(1.5f, 0, 0), 1.0f); // overlaps it
    list.addMesh(draw, RenderQueue::Geometry, 0, Vec3(0, 0, -20), 1.0f);  // behind the camera
    list.finish();
    EXPECT_EQ(list.meshDraws().size(), 1u);
    EXPECT_EQ(list.droppedMeshes(), 2u);
}

TEST(PackPremultiplied, ScalesColourByAlphaAndClamps) {
    // Alpha sits in the top byte, then blue, green and red. Green is 0.5 * 0.5 = 0.25, or 0x40,
    // and red is 1 * 0.5, or 0x80.
    EXPECT_EQ(packPremultiplied(Color(1, 0.5f, 0, 0.5f)), 0x80004080u);
    // Channels are clamped to 0..1, so 2 becomes 0xff and -1 becomes 0 rather than spilling into a
    // neighbouring byte.
    EXPECT_EQ(packPremultiplied(Color(2, -1, 1, 1)), 0xffff00ffu);
}

} // namespace
} // namespace cb
