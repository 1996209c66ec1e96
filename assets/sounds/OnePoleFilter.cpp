/*
 * Moves a running state a fixed fraction of the way towards each sample; a higher cutoff brings
 * that fraction closer to 1.
 */
#include "assets/sounds/OnePoleFilter.h"

#include <cmath>

namespace cb {

OnePoleFilter::OnePoleFilter(float cutoffHz, int sampleRate)
    : coefficient_(1.0f - std::exp(-6.28318530718f * cutoffHz / float(sampleRate))) {}

void OnePoleFilter::lowpass(std::span<float> samples) {
    float state = state_;
    for (float& sample : samples) {
        state += coefficient_ * (sample - state);
        sample = state;
    }
    state_ = state;
}

} // namespace cb
