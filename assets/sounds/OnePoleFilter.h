#pragma once
// The gentlest low-pass (6 dB per octave); also used to smooth control signals.
#include <span>

namespace cb {

class OnePoleFilter {
public:
    OnePoleFilter(float cutoffHz, int sampleRate);

    // Filters `samples` in place, carrying on from the previous call.
    void lowpass(std::span<float> samples);

private:
    float coefficient_;
    float state_ = 0.0f;
};

} // namespace cb
