/*
 * Checks the bitmap cutter behind radial fills. The first test calls the static cut with a range
 * of fills, origins and directions and samples one pixel per quadrant. The second goes through a
 * mask object, which keeps its last cut and hands it out again while the fill has barely changed.
 */
#include "platform/engine/ui/RadialFillMask.h"

#include <gtest/gtest.h>

namespace cb::ui {
namespace {

// Coverage of the four quadrants' centres: top-right, bottom-right, bottom-left, top-left.
std::array<bool, 4> quadrants(const cb::Image& image) {
    const int w = image.width(), h = image.height();
    // For 40 pixels these are 10 and 30. The quadrant centres lie on the diagonals, far from the
    // edges of a cut in whole quarters, so soft edges cannot tip the 0.5 threshold.
    const int lo = w / 4, hi = 3 * w / 4, bottom = h / 4, top = 3 * h / 4;
    return {image.pixel(hi, top).a > 0.5f, image.pixel(hi, bottom).a > 0.5f, image.pixel(lo, bottom).a > 0.5f,
            image.pixel(lo, top).a > 0.5f};
}

TEST(RadialFillMask, CutsTheSectorFromItsOriginInItsDirection) {
    struct Case {
        float fill;
        int origin;
        bool clockwise;
        std::array<bool, 4> shown; // top-right, bottom-right, bottom-left, top-left
    };
    const cb::Image source(40, 40, Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Origins 0 to 3 are bottom, right, top and left. Half a turn clockwise from the right, for
    // instance, shows bottom-right and then bottom-left.
    for (const Case& c :
         {Case{0.25f, 2, true, {true, false, false, false}}, Case{0.75f, 2, true, {true, true, true, false}},
          Case{0.25f, 2, false, {false, false, false, true}}, Case{0.25f, 0, true, {false, false, true, false}},
          Case{0.5f, 1, true, {false, true, true, false}}, Case{0.5f, 3, false, {false, true, true, false}},
          Case{0.5f, 3, true, {true, false, false, true}}, Case{0.0f, 2, true, {false, false, false, false}},
          Case{1.0f, 2, true, {true, true, true, true}}}) {
        const auto cut = RadialFillMask::cut(source, Rect{0, 0, 40, 40}, c.fill, c.origin, c.clockwise);
        EXPECT_EQ(quadrants(*cut), c.shown) << "fill " << c.fill << " origin " << c.origin << " cw " << c.clockwise;
    }
    // The cut affects alpha; a pixel inside the sector keeps its source colour.
    const Color kept = RadialFillMask::cut(source, Rect{0, 0, 40, 40}, 0.25f, 2, true)->pixel(30, 30);
    EXPECT_NEAR(kept.r, 0.2f, 0.01f);
    EXPECT_NEAR(kept.g, 0.4f, 0.01f);
    EXPECT_NEAR(kept.b, 0.6f, 0.01f);
}

TEST(RadialFillMask, CutsOnlyTheSpriteRegionAndRemakesOnlyOnAWholeStep) {
    auto image = std::make_shared<cb::Image>(64, 32, Color(1, 1, 1, 1));
    Sprite sprite;
    sprite.image = image;
    sprite.region = Rect{32, 0, 32, 32};
    RadialFillMask mask;
    const auto first = mask.masked(&sprite, 0.5f, 2, true);
    EXPECT_EQ(first->width(), 32);
    EXPECT_EQ(first->height(), 32);
    // Compares pointers: a change of 0.0001 returns the same bitmap, while 0.01 makes a new one.
    EXPECT_EQ(mask.masked(&sprite, 0.5001f, 2, true), first);
    EXPECT_NE(mask.masked(&sprite, 0.51f, 2, true), first);
    EXPECT_EQ(mask.masked(nullptr, 0.5f, 2, true)->width(), 128) << "no sprite: a white square";
}

} // namespace
} // namespace cb::ui
