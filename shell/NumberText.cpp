/*
 * Converts floats to a clamped integer or to text, independent of locale.
 */
#include "shell/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

int32_t NumberText::truncated(float value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // A double holds both 32-bit limits exactly, which a float cannot: 3e9 gives 2147483647, and
    // -2.7 gives -2.
    const double t = std::trunc(double(value));
    if (t <= lo) return std::numeric_limits<int32_t>::min();
    if (t >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

std::string NumberText::decimal(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
