/*
 * Shapes a layer in place in three consecutive runs: rise, hold and exponential fall. The fall
 * multiplies running levels instead of calling std::exp for each sample.
 */
#include "assets/sounds/Envelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace cb {

namespace {

constexpr float kSixtyDecibelsInTimeConstants = 6.9078f; // ln(1000)
constexpr size_t kLanes = 4;

size_t samplesOf(float seconds, int sampleRate, size_t limit) {
    return std::min(limit, size_t(std::max(0.0f, seconds) * float(sampleRate)));
}

// Four interleaved levels, each falling by four samples' worth per step, so the multiplies
// do not wait on one another.
void applyFall(std::span<float> samples, float gain, float perSample) {
    std::array<float, kLanes> level{};
    // Lane k starts k samples into the fall. Lane 0 starts at the full gain, so the fall joins the
    // held level without a step.
    for (size_t k = 0; k < kLanes; ++k) level[k] = gain * std::pow(perSample, float(k));
    const float perStep = std::pow(perSample, float(kLanes));
    size_t i = 0;
    for (; i + kLanes <= samples.size(); i += kLanes) {
        for (size_t k = 0; k < kLanes; ++k) {
            samples[i + k] *= level[k];
            level[k] *= perStep;
        }
    }
    // The last one to three samples use levels that the loop has already moved on to this
    // position.
    for (size_t k = 0; i + k < samples.size(); ++k) samples[i + k] *= level[k];
}

} // namespace

void Envelope::apply(const Shape& shape, std::span<float> samples, float gain, int sampleRate) {
    // At least one sample, because the rise divides by this count.
    const size_t attack = std::max<size_t>(1, samplesOf(shape.attack, sampleRate, samples.size()));
    const size_t held = attack + samplesOf(shape.hold, sampleRate, samples.size() - std::min(attack, samples.size()));
    size_t i = 0;
    // Raised-cosine-like rise: no corner at either end, so no click.
    for (; i < std::min(attack, samples.size()); ++i) {
        const float x = float(i) / float(attack);
        samples[i] *= gain * x * x * (3.0f - 2.0f * x);
    }
    for (; i < held; ++i) samples[i] *= gain;
    // The floor on decay avoids a division by zero; at 48000 Hz it amounts to 4.8 samples.
    const float perSample = std::exp(-1.0f / (std::max(shape.decay, 1e-4f) * float(sampleRate)));
    applyFall(samples.subspan(i), gain, perSample);
}

// The default shape gives 0.001 + 0 + 0.1 * 6.9078, about 0.692 s.
float Envelope::audibleLength(const Shape& shape) {
    return shape.attack + shape.hold + shape.decay * kSixtyDecibelsInTimeConstants;
}

} // namespace cb
