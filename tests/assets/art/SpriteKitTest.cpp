/*
 * Draws sprites with SpriteKit and probes single pixels of the finished images, using alpha for
 * coverage and mean channel value for light and shade. Rows count from the bottom, so a larger y
 * is higher in the picture; the lighting checks and the contact sheet's layout depend on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "assets/art/SpriteKit.h"
#include "tests/assets/art/TypicalArt.h"
#include "platform/engine/base/Log.h"

namespace cb {
namespace {

const Color kPink = Color::fromHex(0xff6fa8);
const Color kMint = Color::fromHex(0x5fd9b5);

// Leaves alpha out, so the value means something only where a pixel is covered.
float brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

// Each pixel adds the share of it that is covered, so the sum is the drawn area in square pixels,
// edge pixels counted in part.
double alphaSum(const std::shared_ptr<const Image>& image) {
    double sum = 0.0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) sum += image->pixel(x, y).a;
    return sum;
}

// Mean brightness of covered pixels within a small square around (x, y).
float meanBrightness(const std::shared_ptr<const Image>& image, int cx, int cy, int half) {
    // Only pixels with an alpha above 0.9 count, which keeps soft edges and faint shadow from
    // shifting the mean. A square without such a pixel gives 0 instead of dividing by zero.
    float sum = 0.0f;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (image->pixel(x, y).a > 0.9f) {
                sum += brightness(image->pixel(x, y));
                ++n;
            }
    return n > 0 ? sum / float(n) : 0.0f;
}

TEST(SpriteKit, CircleHasItsAreaAndSoftEdges) {
    const Sprite s = SpriteKit::circle(101, kPink, 50.0f);
    ASSERT_TRUE(s.image);
    const std::shared_ptr<const Image> image = s.image;
    EXPECT_EQ(image->width(), 101);
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 50.0f);
    EXPECT_NEAR(s.worldSize().x, 101.0f / 50.0f, 1e-5f);
    EXPECT_EQ(s.pivot, Vec2(0.5f));
    const double r = 49.5; // one pixel inside the image, so the soft edge is not cut off
    // The disc has about 7698 pixels and may be off by 77, which is tight enough to tell it from a
    // radius of 50.5 with its 8012.
    EXPECT_NEAR(alphaSum(image), std::numbers::pi * r * r, std::numbers::pi * r * r * 0.01);
    EXPECT_NEAR(image->pixel(50, 50).a, 1.0f, 1e-6f);
    EXPECT_EQ(image->pixel(0, 0).a, 0.0f);
    // Along a radius the alpha falls from opaque to clear; the rim is drawn with
    // in-between steps all round.
    float previous = 1.0f;
    for (int x = 50; x < 101; ++x) {
        const float a = image->pixel(x, 60).a;
        EXPECT_LE(a, previous);
        previous = a;
    }
    int partial = 0;
    for (int y = 0; y < 101; ++y)
        for (int x = 0; x < 101; ++x)
            if (image->pixel(x, y).a > 0.02f && image->pixel(x, y).a < 0.98f) ++partial;
    EXPECT_GT(partial, 150); // about one per pixel of the circumference (311)
    // After the loop previous holds the alpha of the last column, x = 100, so this checks that the
    // rim ends before the image does.
    EXPECT_EQ(previous, 0.0f);
}

// Bilinear filtering mixes a clear pixel's colour into its neighbours. If clear pixels were black,
// a scaled sprite with straight alpha would get a dark fringe.
TEST(SpriteKit, ClearPixelsBesideAnEdgeKeepTheShapesColour) {
    const std::shared_ptr<const Image> image = SpriteKit::circle(64, kMint).image;
    const Color outside = image->pixel(63, 32); // just past the rim
    EXPECT_EQ(outside.a, 0.0f);
    EXPECT_NEAR(outside.r, kMint.r, 0.02f);
    EXPECT_NEAR(outside.g, kMint.g, 0.02f);
    EXPECT_NEAR(outside.b, kMint.b, 0.02f);
}

TEST(SpriteKit, RingIsHollowAndRoundedRectHasRoundCorners) {
    const std::shared_ptr<const Image> ring = SpriteKit::ring(80, 10.0f, kPink).image;
    EXPECT_EQ(ring->pixel(40, 40).a, 0.0f);
    // With a band 10 wide in an image of 80, the middle of the band is close to 35 pixels from the
    // centre. Both probes sit 34.5 away, one above the centre and one to its left.
    EXPECT_NEAR(ring->pixel(40, 74).a, 1.0f, 1e-6f);
    EXPECT_NEAR(ring->pixel(5, 40).a, 1.0f, 1e-6f);

    const std::shared_ptr<const Image> rect = SpriteKit::roundedRect(IVec2(120, 60), 20.0f, kPink).image;
    // The corner's circle has its centre near (20, 20) and a radius of 20; pixel (1, 1) is about
    // 26 away and so outside. The two side probes below lie just as near the border but are
    // covered.
    EXPECT_EQ(rect->pixel(1, 1).a, 0.0f);
    EXPECT_NEAR(rect->pixel(60, 1).a, 1.0f, 0.02f);
    EXPECT_NEAR(rect->pixel(1, 30).a, 1.0f, 0.02f);
}

TEST(SpriteKit, GradientsRunBetweenTheirColours) {
    const std::shared_ptr<const Image> linear = SpriteKit::linearGradient(IVec2(16, 100), kPink, kMint).image;
    // The first colour belongs to row 0, the bottom one, and the second to the last row.
    EXPECT_NEAR(linear->pixel(8, 0).r, kPink.r, 0.02f);
    EXPECT_NEAR(linear->pixel(8, 99).g, kMint.g, 0.02f);
    EXPECT_GT(linear->pixel(8, 60).g, linear->pixel(8, 40).g);

    const std::shared_ptr<const Image> radial = SpriteKit::radialGradient(100, Color(1, 1, 1), Color(0, 0, 0.5f)).image;
    EXPECT_GT(brightness(radial->pixel(50, 50)), 0.95f);
    EXPECT_GT(brightness(radial->pixel(50, 70)), brightness(radial->pixel(50, 90)));
}

TEST(SpriteKit, SoftShadowFadesOutBeforeTheImageBorder) {
    const Sprite s = SpriteKit::softShadow(IVec2(100, 60), 12.0f, 16.0f, 0.4f);
    const std::shared_ptr<const Image> image = s.image;
    // The softness of 16 is added on every side: 100 + 2 * 16 = 132 and 60 + 2 * 16 = 92. The
    // centre is therefore (66, 46), and the box itself begins at x = 16, between the two probes
    // compared below.
    EXPECT_EQ(image->width(), 132);
    EXPECT_EQ(image->height(), 92);
    EXPECT_NEAR(image->pixel(66, 46).a, 0.4f, 0.01f);
    EXPECT_LT(image->pixel(10, 46).a, image->pixel(20, 46).a);
    for (int x = 0; x < image->width(); ++x) EXPECT_LT(image->pixel(x, 0).a, 0.01f);
}

TEST(SpriteKit, HighlightGlowsFromTheMiddle) {
    const std::shared_ptr<const Image> image = SpriteKit::highlight(64).image;
    EXPECT_GT(image->pixel(32, 32).a, 0.8f);
    EXPECT_GT(image->pixel(32, 32).a, image->pixel(32, 48).a);
    EXPECT_GT(image->pixel(32, 48).a, image->pixel(32, 60).a);
    EXPECT_LT(image->pixel(0, 32).a, 0.02f);
}

// The raised bubble is lit on its upper left; the pressed hollow is shaded there and lit
// on its lower right, which is what tells a player the two apart.
TEST(SpriteKit, BubbleStandsOutAndDimpleSinksIn) {
    const Sprite bubble = SpriteKit::bubble(120, kPink);
    const Sprite dimple = SpriteKit::dimple(120, kPink);
    // With equal size and pivot one sprite can take the other's place without a jump, and the same
    // probe positions serve both.
    ASSERT_EQ(bubble.image->width(), dimple.image->width());
    ASSERT_EQ(bubble.image->height(), dimple.image->height());
    EXPECT_EQ(bubble.pivot, dimple.pivot);
    // An offset of 30 both ways is 42 pixels from the centre, well inside the rim at about 60. The
    // shadow probes use 45 both ways, which is 64 away and just past it.
    const int c = bubble.image->width() / 2, off = 30;
    EXPECT_GT(meanBrightness(bubble.image, c - off, c + off, 4), meanBrightness(bubble.image, c + off, c - off, 4) + 0.1f);
    EXPECT_LT(meanBrightness(dimple.image, c - off, c + off, 4), meanBrightness(dimple.image, c + off, c - off, 4) - 0.1f);
    // The bubble casts a shadow beyond its rim towards the lower right, the hollow does not.
    EXPECT_GT(bubble.image->pixel(c + 45, c - 45).a, 0.05f);
    EXPECT_LT(dimple.image->pixel(c + 45, c - 45).a, 0.01f);
}

TEST(SpriteKit, BubbleFramesBlendFromBubbleToDimple) {
    const std::shared_ptr<const Image> raised = SpriteKit::bubbleFrame(64, kMint, 0.0f).image;
    const std::shared_ptr<const Image> half = SpriteKit::bubbleFrame(64, kMint, 0.5f).image;
    const std::shared_ptr<const Image> pressed = SpriteKit::bubbleFrame(64, kMint, 1.0f).image;
    // The end frames must match byte for byte, so changing from a still sprite to the first or
    // last frame shows no difference.
    EXPECT_EQ(raised->bytes(), SpriteKit::bubble(64, kMint).image->bytes());
    EXPECT_EQ(pressed->bytes(), SpriteKit::dimple(64, kMint).image->bytes());
    const float a = brightness(raised->pixel(20, 44)), b = brightness(half->pixel(20, 44)), c = brightness(pressed->pixel(20, 44));
    // Holds whichever end is brighter, but fails if both are equal at this pixel, so the probe has
    // to stay where bubble and dimple differ.
    EXPECT_LT(std::min(a, c), b);
    EXPECT_GT(std::max(a, c), b);
}

TEST(SpriteKit, ButtonHasRoomForItsShadow) {
    const std::shared_ptr<const Image> image = SpriteKit::button(IVec2(200, 80), kMint).image;
    EXPECT_GT(image->width(), 200);
    EXPECT_GT(image->height(), 80);
    // The image is larger than the button, so probes are measured from the image's centre and not
    // from the asked size.
    const int cx = image->width() / 2, cy = image->height() / 2;
    EXPECT_NEAR(image->pixel(cx, cy).a, 1.0f, 1e-6f);
    EXPECT_GT(brightness(image->pixel(cx, cy + 25)), brightness(image->pixel(cx, cy - 25))); // lit from above
}

TEST(SpriteKit, OutOfRangeSizesAreClampedWithALogLine) {
    debugLog().clear();
    const Sprite tiny = SpriteKit::circle(-5, kPink);
    EXPECT_EQ(tiny.image->width(), 2);
    EXPECT_TRUE(debugLog().contains("SpriteKit circle: size -5 out of range, using 2"));
    // Asks for a width of 1048576, which must come back as 4096; the circle above shows the lower
    // limit of 2.
    const Sprite huge = SpriteKit::roundedRect(IVec2(1 << 20, 8), 2.0f, kPink);
    EXPECT_EQ(huge.image->width(), 4096);
}

TEST(SpriteKit, ContactSheetShowsEverySprite) {
    const std::vector<Sprite> set = typical_art::spriteSet();
    const Color background = Color::fromHex(0xfff4e6);
    const Image sheet = SpriteKit::contactSheet(set, 6, background);
    int cell = 0;
    // All cells are squares that fit the largest side of any sprite, plus a gap of 12. One more
    // gap goes round the sheet, hence the + 12 in its width and height.
    for (const Sprite& s : set) cell = std::max({cell, s.image->width(), s.image->height()});
    cell += 12;
    // Rounds up, so a last row that is not full still counts: 7 sprites give (7 + 5) / 6 = 2 rows.
    const int rows = (int(set.size()) + 5) / 6;
    ASSERT_EQ(sheet.width(), 6 * cell + 12);
    ASSERT_EQ(sheet.height(), rows * cell + 12);
    for (size_t i = 0; i < set.size(); ++i) {
        const int x = 12 + int(i % 6) * cell + (cell - 12) / 2;
        // The first sprites belong in the top row, so the row number is turned round for a y that
        // counts from the bottom.
        const int y = 12 + (rows - 1 - int(i / 6)) * cell + (cell - 12) / 2;
        const int r = set[i].image->width() / 4;
        // One probe is not enough, since a hollow sprite shows background in its middle. The
        // second sits near the upper rim: for a ring 80 wide, r is 20 and the probe lies 36 above
        // the centre, inside the band.
        EXPECT_TRUE(sheet.pixel(x, y) != background || sheet.pixel(x, y + r * 2 - 4) != background)
            << "sprite " << i << " " << set[i].name;
    }
    // For a look by eye: CALMBOX_ART_SHEET=/tmp/art-sheet.png ./test_assets_art
    if (const char* path = std::getenv("CALMBOX_ART_SHEET")) {
        // Runs only when the variable is set, so an ordinary run writes no file.
        EXPECT_TRUE(sheet.savePng(path));
    }
}

} // namespace
} // namespace cb
