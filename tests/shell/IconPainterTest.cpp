/*
 * Draws shapes with IconPainter, turns them into sprites and samples their alpha to check
 * coverage, erasing, soft edges and winding. The finished ShellIcons are then checked the same
 * way, by comparing bytes and probing single points.
 */
#include "shell/IconPainter.h"

#include <gtest/gtest.h>

#include <array>

#include "shell/ShellIcons.h"

namespace {

// Takes a position as a fraction of the image and truncates it to a pixel: 0.75 of 64 gives pixel
// 48. Both fractions must stay below 1, since 1 would land one past the last pixel.
float alphaAt(const cb::Sprite& sprite, cb::Vec2 unit) {
    const cb::Image& image = *sprite.image;
    return image.pixel(int(unit.x * float(image.width())), int(unit.y * float(image.height()))).a;
}

TEST(IconPainter, ShapesAddCoverageErasingCutsItAndEdgesAreSoft) {
    IconPainter painter(64);
    painter.circle(cb::Vec2(0.5f), 0.4f);
    painter.setErasing(true);
    painter.circle(cb::Vec2(0.5f), 0.15f);
    const cb::Sprite ring = painter.toSprite("ring");
    // This point is 0.25 from the centre, between the erased radius of 0.15 and the outer 0.4, so
    // it must be fully covered.
    EXPECT_FLOAT_EQ(alphaAt(ring, {0.75f, 0.5f}), 1.0f);
    EXPECT_FLOAT_EQ(alphaAt(ring, {0.5f, 0.5f}), 0.0f);
    EXPECT_FLOAT_EQ(alphaAt(ring, {0.02f, 0.02f}), 0.0f);
    int partial = 0;
    // The middle row crosses the ring's rims four times. One or two soft pixels per crossing give
    // at most 8, and a hard-edged ring would give none.
    for (int x = 0; x < 64; ++x) {
        const float a = ring.image->pixel(x, 32).a;
        partial += a > 0.05f && a < 0.95f ? 1 : 0;
    }
    EXPECT_GE(partial, 2) << "anti-aliased rims";
    EXPECT_LE(partial, 8);
}

TEST(IconPainter, PolygonsFillTheSameEitherWayRound) {
    const std::array<cb::Vec2, 3> counterClockwise{cb::Vec2(0.1f, 0.1f), cb::Vec2(0.9f, 0.1f), cb::Vec2(0.5f, 0.9f)};
    const std::array<cb::Vec2, 3> clockwise{counterClockwise[2], counterClockwise[1], counterClockwise[0]};
    IconPainter a(32), b(32);
    a.polygon(counterClockwise);
    b.polygon(clockwise);
    const cb::Sprite sa = a.toSprite("a"), sb = b.toSprite("b");
    EXPECT_EQ(sa.image->bytes(), sb.image->bytes());
    EXPECT_FLOAT_EQ(alphaAt(sa, {0.5f, 0.3f}), 1.0f);
    // At height 0.8 the triangle's left edge has moved in to x = 0.1 + 0.4 * 0.7 / 0.8 = 0.45, so
    // x = 0.1 lies well outside.
    EXPECT_FLOAT_EQ(alphaAt(sa, {0.1f, 0.8f}), 0.0f);
}

TEST(ShellIcons, OffIconsDifferFromTheirOnIconsAndGearsHaveAHole) {
    EXPECT_NE(ShellIcons::speaker()->image->bytes(), ShellIcons::speakerOff()->image->bytes());
    EXPECT_NE(ShellIcons::vibration()->image->bytes(), ShellIcons::vibrationOff()->image->bytes());
    EXPECT_NE(ShellIcons::note()->image->bytes(), ShellIcons::noteOff()->image->bytes());
    // The centre must be see-through, while a point 0.22 away from it lies in the solid body.
    EXPECT_FLOAT_EQ(alphaAt(*ShellIcons::gear(), {0.5f, 0.5f}), 0.0f);
    EXPECT_FLOAT_EQ(alphaAt(*ShellIcons::gear(), {0.5f, 0.72f}), 1.0f);
    EXPECT_EQ(ShellIcons::gear(), ShellIcons::gear()) << "drawn once and shared";
}

} // namespace
