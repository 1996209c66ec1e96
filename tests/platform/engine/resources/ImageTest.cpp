/*
 * Checks that a new image holds its fill colour in every pixel, and that a zero or negative size
 * gives an empty one.
 */
#include <gtest/gtest.h>

#include "platform/engine/resources/Image.h"

using namespace cb;

TEST(Image, ANewImageHoldsItsFillInEveryPixel) {
    for (const Color fill : {Color(0, 0, 0, 0), Color(1, 0.5f, 0.25f, 1), Color(0, 0, 0, 0.5f)}) {
        const Image image(7, 3, fill);
        // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, not 127.
        const uint8_t want[4] = {uint8_t(fill.r * 255 + 0.5f), uint8_t(fill.g * 255 + 0.5f), uint8_t(fill.b * 255 + 0.5f),
                                 uint8_t(fill.a * 255 + 0.5f)};
        ASSERT_EQ(image.bytes().size(), 7u * 3u * 4u);
        for (size_t i = 0; i < image.bytes().size(); ++i) ASSERT_EQ(image.bytes()[i], want[i % 4]) << "byte " << i;
    }
    EXPECT_TRUE(Image(0, 5, Color(1, 1, 1, 1)).empty());
    EXPECT_TRUE(Image(-3, 5).bytes().empty());
}
