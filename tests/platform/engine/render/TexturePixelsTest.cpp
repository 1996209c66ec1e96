/*
 * Pins the bytes produced when images are prepared as textures: colour premultiplied by alpha,
 * sizes halved, and cells padded with repeated edge pixels. All results hold four bytes per pixel,
 * row after row.
 */
#include "platform/engine/render/TexturePixels.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

TEST(TexturePixels, PremultipliesColourByAlpha) {
    Image image(1, 1, Color(1, 0.5f, 0, 0.5f));
    const auto pixels = premultipliedPixels(image);
    // Red is 1 x 0.5, so 127.5 rounds to 128; green is 0.5 x 0.5, so 63.75 rounds to 64.
    EXPECT_EQ(pixels, (std::vector<uint8_t>{128, 64, 0, 128}));
}

TEST(TexturePixels, HalvingAveragesBlocksAndStopsAtOnePixel) {
    // 3 x 2: the third column is dropped, each output pixel is its 2 x 2 block's mean.
    const std::vector<uint8_t> pixels{0,   0, 0, 0, 100, 0, 0, 0, 255, 255, 255, 255,
                                      200, 0, 0, 0, 100, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(halvedSize({3, 2}), IVec2(1, 1));
    EXPECT_EQ(halvedPixels(pixels, {3, 2}), (std::vector<uint8_t>{100, 0, 0, 0}));
    EXPECT_EQ(halvedSize({1, 5}), IVec2(1, 2));
    // Height 5 halves to 2 and width stays at 1. Rows pair up as (10, 30) and (50, 70), giving 20
    // and 60; the last row is dropped.
    const std::vector<uint8_t> column{10, 0, 0, 0, 30, 0, 0, 0, 50, 0, 0, 0, 70, 0, 0, 0, 90, 0, 0, 0};
    EXPECT_EQ(halvedPixels(column, {1, 5}), (std::vector<uint8_t>{20, 0, 0, 0, 60, 0, 0, 0}));
}

TEST(TexturePixels, CellRepeatsTheNearestEdgePixelAllRound) {
    Image image(2, 1, Color(1, 0, 0, 1));
    image.setPixel(1, 0, Color(0, 0, 1, 1));
    const IVec2 cell{6, 4};
    // A border of 2 puts the image in columns 2 and 3, so 0 to 2 are red and 3 to 5 blue.
    const auto pixels = extrudedCell(image, 2, cell);
    auto red = [&](int x, int y) { return pixels[(size_t(y) * size_t(cell.x) + size_t(x)) * 4]; };
    auto blue = [&](int x, int y) { return pixels[(size_t(y) * size_t(cell.x) + size_t(x)) * 4 + 2]; };
    for (int y = 0; y < cell.y; ++y) {
        EXPECT_EQ(red(0, y), 255);
        EXPECT_EQ(red(2, y), 255);
        EXPECT_EQ(blue(3, y), 255);
        EXPECT_EQ(blue(5, y), 255);
    }
}

} // namespace
} // namespace cb
