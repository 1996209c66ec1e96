#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cb {

namespace {

float square(float x) { return x * x; }
float cube(float x) { return x * x * x; }

float outBack(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1;
    return 1 + (overshoot + 1) * cube(u) + overshoot * square(u);
}

// Four falling arcs, each a parabola through 1 and a quarter the height of the last.
float outBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * square(t);
    if (t < 2 / d) return k * square(t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return k * square(t - 2.25f / d) + 0.9375f;
    return k * square(t - 2.625f / d) + 0.984375f;
}

float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return square(t);
    case Ease::OutQuad: return 1 - square(1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * square(t) : 1 - square(2 - 2 * t) / 2;
    case Ease::InCubic: return cube(t);
    case Ease::OutCubic: return 1 - cube(1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * cube(t) : 1 - cube(2 - 2 * t) / 2;
    case Ease::OutBack: return outBack(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    }
    return t; // a value outside the enumeration plays linearly
}

} // namespace

float evaluateEase(Ease ease, float progress) {
    // The ends are exact, so that a finished tween sits exactly on its target.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    return eased(ease, progress);
}

} // namespace cb
