/*
 * Checks two curves over time in seconds: pressIn climbs from 0 to 1, and springBack falls from 1
 * to 0 with a small dip below. Both must hold their end value once their time is over.
 */
#include "platform/tween/PressMotion.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace cb {
namespace {

using PressMotion::kPressSeconds;
using PressMotion::kSpringSeconds;

TEST(PressMotion, PressInRisesMonotonicallyToFullWithinThePressTime) {
    EXPECT_FLOAT_EQ(PressMotion::pressIn(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(PressMotion::pressIn(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(PressMotion::pressIn(kPressSeconds), 1.0f);
    EXPECT_FLOAT_EQ(PressMotion::pressIn(10.0f), 1.0f);
    // Eases out: more than half the way in the first half of the time.
    EXPECT_GT(PressMotion::pressIn(kPressSeconds / 2), 0.6f);
    // Starts at the lowest value allowed, so the first sample passes at 0; equal neighbours pass
    // too.
    float last = 0.0f;
    for (float t = 0.0f; t <= kPressSeconds; t += 0.005f) {
        EXPECT_GE(PressMotion::pressIn(t), last) << t;
        last = PressMotion::pressIn(t);
    }
}

TEST(PressMotion, SpringBackSwingsOnceSlightlyPastRestAndEndsExactlyAtRest) {
    EXPECT_FLOAT_EQ(PressMotion::springBack(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(PressMotion::springBack(kSpringSeconds), 0.0f);
    EXPECT_FLOAT_EQ(PressMotion::springBack(5.0f), 0.0f);
    float lowest = 1.0f;
    int signChanges = 0;
    float previous = 1.0f;
    for (float t = 0.0f; t < kSpringSeconds; t += 0.001f) {
        const float value = PressMotion::springBack(t);
        lowest = std::min(lowest, value);
        // Adds 1 when the value changes sides of zero between two samples. A single dip crosses
        // once going down and once coming back, hence at most 2 below; zero itself counts as not
        // negative.
        signChanges += (value < 0.0f) != (previous < 0.0f);
        previous = value;
        EXPECT_LE(value, 1.0f) << t;
    }
    EXPECT_LT(lowest, -0.03f); // a visible overshoot
    EXPECT_GE(lowest, -0.10f); // but a small one
    EXPECT_LE(signChanges, 2);
}

} // namespace
} // namespace cb
