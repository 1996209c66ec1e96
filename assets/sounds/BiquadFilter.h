#pragma once
// A second-order filter (low-pass, band-pass or high-pass) for shaping noise into clicks,
// scrapes and rustles. The cutoff can be moved while it runs for sweeps.
#include <span>

namespace cb {

class BiquadFilter {
public:
    enum class Kind { Lowpass, Bandpass, Highpass };

    BiquadFilter(Kind kind, float hz, float q, int sampleRate);

    // Moves the cutoff (or centre), keeping the filter's state so the sound does not jump.
    void tune(float hz);
    // Filters `samples` in place, carrying on from the previous call.
    void process(std::span<float> samples);

private:
    Kind kind_;
    float q_;
    float sampleRate_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace cb
