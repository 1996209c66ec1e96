/*
 * Converts by splitting the hue circle into six sectors, each with one full, one partial and one
 * empty channel, then lifting all three by m.
 */
#include "toys/pop/HsvColor.h"

#include <cmath>

namespace cb {

Color colorFromHsv(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float c = value * saturation;
    // For hue 0.25 at full saturation and value, h is 1.5, x is 0.5 and sector 1 gives (0.5, 1,
    // 0).
    const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    // A tiny negative hue can round to exactly 1 after wrapping, making h 6; the remainder brings
    // it back to sector 0.
    const int sector = int(h) % 6;
    const Vec3 rgb = sector == 0   ? Vec3(c, x, 0)
                     : sector == 1 ? Vec3(x, c, 0)
                     : sector == 2 ? Vec3(0, c, x)
                     : sector == 3 ? Vec3(0, x, c)
                     : sector == 4 ? Vec3(x, 0, c)
                                   : Vec3(c, 0, x);
    return {rgb.x + m, rgb.y + m, rgb.z + m, 1.0f};
}

} // namespace cb
