/*
 * Checks how floats become whole numbers and text: fractions are cut off, out-of-range values stop
 * at the nearest 32-bit limit, and text stays as short as an exact round trip allows.
 */
#include "shell/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(NumberText, TruncatesTowardZeroAndSaturates) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
    // A plain cast of 1e20, infinity or NaN to int32_t is undefined in C++, so each has a fixed
    // expected result here.
    const std::pair<float, int32_t> cases[] = {{16.9f, 16},  {17.0f, 17},      {-3.7f, -3}, {0.99f, 0},
                                               {1e20f, top}, {-1e20f, bottom}, {NAN, 0},    {INFINITY, top}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberText::truncated(value), expected) << value;
}

TEST(NumberText, DecimalIsTheShortestFormThatReadsBack) {
    const std::pair<float, const char*> cases[] = {{18.0f, "18"}, {16.9f, "16.9"}, {0.05f, "0.05"}, {-2.5f, "-2.5"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberText::decimal(value), expected);
}

} // namespace
