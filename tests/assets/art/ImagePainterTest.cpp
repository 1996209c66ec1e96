/*
 * Fills polygons on a small ImagePainter canvas and reads the result back as alpha per pixel. One
 * test takes a concave shape in both vertex orders, the other an outline that encloses nothing.
 */
#include "assets/art/ImagePainter.h"

#include <gtest/gtest.h>

namespace {

TEST(ImagePainterPolygonTest, FillsAConcaveOutlineOfEitherWindingAndLeavesItsNotchClear) {
    const std::vector<cb::Vec2> ell = {{4, 4}, {28, 4}, {28, 12}, {12, 12}, {12, 28}, {4, 28}};
    const std::vector<cb::Vec2> reversed(ell.rbegin(), ell.rend());
    for (const auto& outline : {ell, reversed}) {
        cb::ImagePainter painter(32, 32);
        painter.polygon(outline, cb::Paint::solid(cb::Color(1, 0, 0, 1)));
        const auto image = painter.toImage();
        EXPECT_GT(image->pixel(20, 8).a, 0.99f) << "the foot";
        EXPECT_GT(image->pixel(8, 20).a, 0.99f) << "the upright";
        EXPECT_LT(image->pixel(20, 20).a, 0.01f) << "the notch";
        EXPECT_LT(image->pixel(1, 1).a, 0.01f) << "outside";
        // The left side runs along x = 4, so the alphas of the two columns beside it are summed;
        // how the edge splits between them is left open.
        const float edge = image->pixel(3, 16).a + image->pixel(4, 16).a;
        EXPECT_GT(edge, 0.2f);
        EXPECT_LT(edge, 1.8f) << "an anti-aliased edge";
    }
}

TEST(ImagePainterPolygonTest, TooFewPointsDrawNothing) {
    cb::ImagePainter painter(8, 8);
    const std::vector<cb::Vec2> line = {{0, 0}, {8, 8}};
    painter.polygon(line, cb::Paint::solid(cb::Color(1, 1, 1, 1)));
    EXPECT_EQ(painter.toImage()->pixel(4, 4).a, 0.0f);
}

} // namespace
