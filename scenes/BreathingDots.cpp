/*
 * Runs one shared clock on unscaled time and scales each child by a raised cosine delayed by its
 * index, so the wave passes along the row in child order.
 */
#include "scenes/BreathingDots.h"

#include <cmath>
#include <numbers>

namespace cb {

float BreathingDots::scaleAt(int index, float seconds) const {
    const float t = seconds - lagSeconds * float(index);
    if (t <= 0 || !(breathSeconds > 0)) return 1.0f;
    const float phase = 2 * std::numbers::pi_v<float> * t / breathSeconds;
    // With swell 0.25, half a breath gives a cosine of -1 and the peak scale of 1.25.
    return 1.0f + swell * 0.5f * (1.0f - std::cos(phase));
}

void BreathingDots::onEnable() {
    seconds_ = 0;
    onUpdate();
}

void BreathingDots::onUpdate() {
    int index = 0;
    for (Transform* dot : transform().children()) {
        const float s = scaleAt(index++, seconds_);
        dot->setLocalScale(Vec3(s, s, 1));
    }
    seconds_ += float(world().time().unscaledDeltaTime);
}

} // namespace cb
