#pragma once
// The colour moves of the procedural art: lighter towards white, deeper in shade, and the
// same colour at another opacity. Pure functions.
#include <algorithm>

#include "platform/engine/base/Math.h"

namespace cb::shades {

inline const Color kWhite(1, 1, 1, 1);
inline const Color kBlack(0, 0, 0, 1);

inline Color lighten(Color c, float t) { return lerp(c, Color(1, 1, 1, c.a), t); }
// Shading moves a colour towards its own square (a multiply with itself), which darkens it
// and deepens its hue at once: yellow turns golden, not olive, and nothing goes muddy grey.
inline Color darken(Color c, float t) {
    const float k = std::min(1.0f, t * 2.5f);
    return lerp(c, Color(c.r * c.r * 0.8f, c.g * c.g * 0.8f, c.b * c.b * 0.8f, c.a), k);
}
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

} // namespace cb::shades
