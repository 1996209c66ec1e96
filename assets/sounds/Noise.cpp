/*
 * Deals white noise out in turn from four xorshift32 states, all derived from one seed.
 */
#include "assets/sounds/Noise.h"

#include <cstddef>

namespace cb {

// xorshift32 must never hold zero; an odd multiplier keeps any non-zero seed non-zero.
Noise::Noise(uint32_t seed) {
    for (int k = 0; k < kLanes; ++k) {
        const uint32_t mixed = (seed + uint32_t(k) * 0x9e3779b9u) * 2654435761u;
        state_[k] = mixed != 0 ? mixed : 0x6d2b79f5u;
    }
}

void Noise::fill(std::span<float> out) {
    uint32_t lanes[kLanes];
    for (int k = 0; k < kLanes; ++k) lanes[k] = state_[k];
    size_t i = 0;
    for (; i + kLanes <= out.size(); i += kLanes) {
        for (int k = 0; k < kLanes; ++k) out[i + size_t(k)] = toUnit(advance(lanes[k])) * 2.0f - 1.0f;
    }
    // A remainder advances only the first lanes, so two fills continue one sequence exactly only
    // if the first length is a multiple of four.
    for (int k = 0; i + size_t(k) < out.size(); ++k) out[i + size_t(k)] = toUnit(advance(lanes[k])) * 2.0f - 1.0f;
    for (int k = 0; k < kLanes; ++k) state_[k] = lanes[k];
}

} // namespace cb
