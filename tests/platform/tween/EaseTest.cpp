/*
 * Samples easing curves at points where the value can be worked out by hand, and checks that each
 * listed curve starts at 0 and ends at 1.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace cb;

namespace {

struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

TEST(Ease, CurvesHaveTheirShapeAndEndExactly) {
    // InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125. OutBack overshoots on its way, hence a
    // value above 1.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(evaluateEase(c.ease, c.at), c.expected, 1e-5f);
        // The ends are compared without tolerance, and times outside 0 to 1 must give the nearer
        // end.
        EXPECT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(evaluateEase(c.ease, -2.0f), 0.0f);
        EXPECT_EQ(evaluateEase(c.ease, 3.0f), 1.0f);
    }
}

TEST(Ease, TheDefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

} // namespace
