/*
 * Checks the conversion between points and pixels, and the size in points of a rectangle as a
 * touch target.
 */
#include "platform/engine/ui/TouchTarget.h"

#include <gtest/gtest.h>

namespace cb::ui {
namespace {

TEST(TouchTarget, APointIsAFixedShareOfTheShortSideAtEveryResolution) {
    struct Case {
        Vec2 screen;
        float pixelsFor44Points;
    };
    // A point is the short side divided by 360: 540 pixels give 1.5 pixels a point, and 44 points
    // make 66. An empty screen counts as one pixel, so converting back never divides by zero.
    for (const Case c : {Case{{540, 960}, 66}, Case{{1080, 1920}, 132}, Case{{720, 1600}, 88},
                         Case{{1920, 1080}, 132}, Case{{0, 0}, 44.0f / 360.0f}}) {
        EXPECT_FLOAT_EQ(pointsToPixels(kMinTouchTargetPoints, c.screen), c.pixelsFor44Points) << c.screen.x;
        EXPECT_FLOAT_EQ(pixelsToPoints(c.pixelsFor44Points, c.screen), kMinTouchTargetPoints) << c.screen.x;
    }
}

TEST(TouchTarget, ARectangleIsAsLargeAsItsSmallerSide) {
    const Vec2 phone{540, 960};
    EXPECT_FLOAT_EQ(touchTargetPoints({10, 10, 300, 66}, phone), 44.0f);
    EXPECT_FLOAT_EQ(touchTargetPoints({0, 0, 38, 200}, phone), 38.0f / 1.5f);
    EXPECT_FLOAT_EQ(touchTargetPoints({}, phone), 0.0f);
}

} // namespace
} // namespace cb::ui
