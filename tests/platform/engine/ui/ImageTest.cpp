/*
 * Checks how the image component turns fill and border settings into screen quads. Each drawing
 * test sets the fields, builds a draw list and compares the quads' rectangles, texture coordinates
 * or pixels. Linear fills shorten the quad, radial fills swap in a cut bitmap, and sliced images
 * become up to nine quads. The canvas draws at half a pixel per unit, so expected sizes are half
 * of those given.
 */
#include "platform/engine/ui/Image.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/ui/UiRenderSystem.h"

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

SpritePtr squareSprite(int size) {
    auto sprite = std::make_shared<Sprite>();
    // The qualifier matters: inside this namespace a plain Image is the UI component, while this
    // is the bitmap.
    sprite->image = std::make_shared<cb::Image>(size, size, Color(1, 1, 1, 1));
    return sprite;
}

// Builds a fresh list on each call without stepping the world, so a field changed just before is
// already seen. The quads are returned by value because the list ends with the function.
std::vector<ScreenQuad> drawn(testing::UiTestScene& scene) {
    UiDrawList list;
    scene.world.system<UiRenderSystem>().buildDrawList(list);
    return list.quads();
}

TEST(ImageFill, AmountIsClampedIntoZeroToOne) {
    testing::UiTestScene scene;
    Image& bar = scene.image("Bar", Rect{0, 0, 100, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every ordered comparison and would slip through a plain clamp, so it has its own
    // case and must end up as 0.
    for (auto [given, kept] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {nan, 0.0f}, {1.0f, 1.0f}}) {
        bar.setFillAmount(given);
        EXPECT_EQ(bar.fillAmount(), kept) << given;
    }
}

TEST(ImageFill, LinearFillsCutTheRectangleAndTheSpriteAlike) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect rect; // screen pixels; the element covers (10, 20) to (110, 60)
        Rect uv;
    };
    // Origin 0 keeps the left or bottom part, origin 1 the right or top. A quarter of 100 pixels
    // is 25, so the right-hand fill starts at 10 + 100 - 25 = 85; its texture coordinates start at
    // 0.75 to match.
    for (const Case& c : {Case{Image::FillMethod::Horizontal, 0, {10, 20, 25, 40}, {0, 0, 0.25f, 1}},
                          Case{Image::FillMethod::Horizontal, 1, {85, 20, 25, 40}, {0.75f, 0, 0.25f, 1}},
                          Case{Image::FillMethod::Vertical, 0, {10, 20, 100, 10}, {0, 0, 1, 0.25f}},
                          Case{Image::FillMethod::Vertical, 1, {10, 50, 100, 10}, {0, 0.75f, 1, 0.25f}}}) {
        testing::UiTestScene scene;
        Image& bar = scene.image("Bar", Rect{20, 40, 200, 80});
        bar.sprite = squareSprite(8);
        bar.type = Image::Type::Filled;
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.setFillAmount(0.25f);
        const auto quads = drawn(scene);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].rect.x, c.rect.x);
        EXPECT_FLOAT_EQ(quads[0].rect.y, c.rect.y);
        EXPECT_FLOAT_EQ(quads[0].rect.width, c.rect.width);
        EXPECT_FLOAT_EQ(quads[0].rect.height, c.rect.height);
        EXPECT_FLOAT_EQ(quads[0].uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(quads[0].uv.y, c.uv.y);
        EXPECT_FLOAT_EQ(quads[0].uv.width, c.uv.width);
        EXPECT_FLOAT_EQ(quads[0].uv.height, c.uv.height);

        bar.setFillAmount(0.0f);
        EXPECT_TRUE(drawn(scene).empty()) << "an empty fill draws nothing";
    }
}

TEST(ImageFill, RadialFillDrawsTheSpriteCutToTheSector) {
    testing::UiTestScene scene;
    Image& dial = scene.image("Dial", Rect{0, 0, 64, 64});
    dial.sprite = squareSprite(32);
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = 2; // top, clockwise: a quarter is the top-right quadrant
    dial.setFillAmount(0.25f);
    const auto quads = drawn(scene);
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_TRUE(quads[0].image);
    // The three samples are the centres of the top-right, top-left and bottom-right quadrants of
    // the 32-pixel bitmap, whose rows count upwards.
    EXPECT_GT(quads[0].image->pixel(24, 24).a, 0.99f);
    EXPECT_LT(quads[0].image->pixel(8, 24).a, 0.01f);
    EXPECT_LT(quads[0].image->pixel(24, 8).a, 0.01f);
}

TEST(ImageSliced, CornersKeepTheirSizeAndShrinkOnlyToFit) {
    testing::UiTestScene scene;
    Image& panel = scene.image("Panel", Rect{0, 0, 400, 200});
    panel.sprite = squareSprite(64);
    panel.type = Image::Type::Sliced;
    panel.border = Vec4(16);
    auto quads = drawn(scene);
    ASSERT_EQ(quads.size(), 9u);
    // 16 sprite pixels are 16 canvas units, 8 screen pixels; uv keeps the sprite's border.
    EXPECT_FLOAT_EQ(quads[0].rect.width, 8.0f);
    EXPECT_FLOAT_EQ(quads[0].rect.height, 8.0f);
    EXPECT_FLOAT_EQ(quads[0].uv.width, 0.25f);
    // The panel is 200 x 100 pixels and the corners take 8 on each side, which leaves 184 x 84 for
    // the centre quad.
    EXPECT_FLOAT_EQ(quads[4].rect.width, 184.0f);
    EXPECT_FLOAT_EQ(quads[4].rect.height, 84.0f);
    EXPECT_FLOAT_EQ(quads[8].rect.x + quads[8].rect.width, 200.0f);

    RectTransform::of(panel.gameObject()).sizeDelta = Vec2(20, 200); // narrower than both borders
    quads = drawn(scene);
    ASSERT_EQ(quads.size(), 6u) << "the empty middle column is left out";
    // Both borders need 32 units but 20 are there, a factor of 0.625: 16 * 0.625 = 10 units, or 5
    // pixels. The height has room to spare, yet shrinks by the same factor.
    EXPECT_FLOAT_EQ(quads[0].rect.width, 5.0f);
    EXPECT_FLOAT_EQ(quads[0].rect.height, 5.0f) << "corners shrink alike and stay round";
}

} // namespace
} // namespace cb::ui
