/*
 * Checks that the fitted vertical field of view widens only on screens narrower than 9:16, keeping
 * the horizontal reach of the design there.
 */
#include "scenes/TableCameraFit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cb::TableCameraFit;

// The horizontal half-angle's tangent a vertical field of view gives at an aspect.
float horizontalReach(float fieldOfView, float aspect) { return std::tan(glm::radians(fieldOfView) * 0.5f) * aspect; }

TEST(TableCameraFit, NarrowScreensKeepTheDesignWidthAndWideOnesTheDesignHeight) {
    const float design = 50;
    const float designReach = horizontalReach(design, 9.0f / 16.0f);
    struct Case {
        float aspect;
        bool widened;
    };
    for (const Case c : {Case{9.0f / 16.0f, false}, Case{9.0f / 19.5f, true}, Case{9.0f / 20.0f, true}, Case{3.0f / 4.0f, false}}) {
        SCOPED_TRACE(c.aspect);
        const float fitted = TableCameraFit::fittedFieldOfView(design, c.aspect);
        if (c.widened) {
            EXPECT_GT(fitted, design);
            EXPECT_NEAR(horizontalReach(fitted, c.aspect), designReach, 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(fitted, design);
        }
    }
    // Worked through: tan(25°) × 0.5625 = 0.2623 is the design reach; divided by 0.45 it is
    // 0.5829, whose arctangent is 30.24°, doubled to about 60.5°.
    EXPECT_NEAR(TableCameraFit::fittedFieldOfView(design, 0.45f), 60.5f, 0.1f);
}

} // namespace
