#include "platform/tween/PressMotion.h"

#include <algorithm>
#include <cmath>

namespace cb::PressMotion {

namespace {

// A damped spring released from 1 with one swing about 8% past rest; a window that closes
// at kSpringSeconds lands it exactly at rest there.
constexpr float kSpringFrequency = 26.0f; // radians per second of the swing
constexpr float kSpringDecay = 21.0f;     // per second: e^(-decay * t) is the envelope

} // namespace

float pressIn(float seconds) {
    const float t = std::clamp(seconds / kPressSeconds, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

float springBack(float seconds) {
    if (seconds <= 0.0f) return 1.0f;
    if (seconds >= kSpringSeconds) return 0.0f;
    const float swing = kSpringFrequency * seconds;
    const float spring = std::exp(-kSpringDecay * seconds) * (std::cos(swing) + kSpringDecay / kSpringFrequency * std::sin(swing));
    const float window = seconds / kSpringSeconds;
    return spring * (1.0f - window * window * window * window);
}

} // namespace cb::PressMotion
