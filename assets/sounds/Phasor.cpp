/*
 * Produces a sine, steady or decaying, from eight vectors one sample apart, whose y parts are the
 * output. The constructor does the trigonometry in double precision; addTo() then only multiplies
 * and adds.
 */
#include "assets/sounds/Phasor.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

namespace cb {

Phasor::Phasor(float hz, float decay, int sampleRate, float startTurns) {
    const double step = 2.0 * std::numbers::pi * hz / sampleRate;
    const double shrink = decay > 0.0f ? std::exp(-1.0 / (double(decay) * sampleRate)) : 1.0;
    for (int v = 0; v < kVectors; ++v) {
        for (int k = 0; k < kLaneCount; ++k) {
            const int sample = v * kLaneCount + k;
            const double angle = 2.0 * std::numbers::pi * startTurns + step * sample;
            const double length = std::pow(shrink, sample);
            x_[v][k] = float(length * std::cos(angle));
            y_[v][k] = float(length * std::sin(angle));
        }
    }
    // The rotation for eight samples is scaled by eight samples of decay, so one turn also shrinks
    // the vector.
    const double turnLength = std::pow(shrink, kStep);
    cos_ = float(turnLength * std::cos(step * kStep));
    sin_ = float(turnLength * std::sin(step * kStep));
}

void Phasor::addTo(std::span<float> out, float level) {
    // Local copies keep the lanes in registers.
    Lanes x[kVectors] = {x_[0], x_[1]};
    Lanes y[kVectors] = {y_[0], y_[1]};
    const float c = cos_;
    const float s = sin_;
    size_t i = 0;
    for (; i + kStep <= out.size(); i += kStep) {
        for (int v = 0; v < kVectors; ++v) {
            Lanes sum;
            float* at = out.data() + i + size_t(v * kLaneCount);
            // memcpy, because `out` need not be aligned to 16 bytes as a Lanes access would
            // require.
            std::memcpy(&sum, at, sizeof sum);
            sum += level * y[v];
            std::memcpy(at, &sum, sizeof sum);
            // Held apart because the new y still needs the old x.
            const Lanes turned = x[v] * c - y[v] * s;
            y[v] = x[v] * s + y[v] * c;
            x[v] = turned;
        }
    }
    // Up to seven samples remain; k = 5 reads vector group 1, lane 1.
    for (size_t k = 0; i + k < out.size(); ++k) out[i + k] += level * y[k / kLaneCount][k % kLaneCount];
}

} // namespace cb
