#include "assets/sounds/BiquadFilter.h"

#include <algorithm>
#include <cmath>

namespace cb {

BiquadFilter::BiquadFilter(Kind kind, float hz, float q, int sampleRate)
    : kind_(kind), q_(std::max(q, 0.1f)), sampleRate_(float(sampleRate)) {
    tune(hz);
}

// The usual bilinear-transform designs; band-pass has unit gain at the centre.
void BiquadFilter::tune(float hz) {
    const float nyquistSafe = std::clamp(hz, 10.0f, sampleRate_ * 0.45f);
    const float w = 6.28318530718f * nyquistSafe / sampleRate_;
    const float cosW = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q_);
    const float a0 = 1.0f + alpha;
    switch (kind_) {
    case Kind::Lowpass:
        b0_ = (1.0f - cosW) * 0.5f;
        b1_ = 1.0f - cosW;
        b2_ = b0_;
        break;
    case Kind::Bandpass:
        b0_ = alpha;
        b1_ = 0.0f;
        b2_ = -alpha;
        break;
    case Kind::Highpass:
        b0_ = (1.0f + cosW) * 0.5f;
        b1_ = -(1.0f + cosW);
        b2_ = b0_;
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0f * cosW / a0;
    a2_ = (1.0f - alpha) / a0;
}

// The state is worked on in locals: kept in memory, every sample would wait on its own
// store of the one before.
void BiquadFilter::process(std::span<float> samples) {
    float x1 = x1_, x2 = x2_, y1 = y1_, y2 = y2_;
    for (float& sample : samples) {
        const float input = sample;
        const float output = b0_ * input + b1_ * x1 + b2_ * x2 - (a1_ * y1 + a2_ * y2);
        x2 = x1;
        x1 = input;
        y2 = y1;
        y1 = output;
        sample = output;
    }
    x1_ = x1;
    x2_ = x2;
    y1_ = y1;
    y2_ = y2;
}

} // namespace cb
