#pragma once
// White noise from small seeded generators, so every run synthesises the same sounds.
#include <cstdint>
#include <span>

namespace cb {

class Noise {
public:
    explicit Noise(uint32_t seed);

    // Uniform in [0, 1), one value at a time (for random choices while composing a sound).
    float unit() { return toUnit(advance(state_[0])); }
    // Uniform in [-1, 1).
    float next() { return unit() * 2.0f - 1.0f; }
    // Overwrites `out` with noise in [-1, 1), from four generators side by side: noise is
    // made for whole layers, hundreds of thousands of samples at start-up.
    void fill(std::span<float> out);

private:
    static constexpr int kLanes = 4;

    // xorshift32.
    static uint32_t advance(uint32_t& state) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    static float toUnit(uint32_t bits) { return float(bits >> 8) * (1.0f / 16777216.0f); }

    uint32_t state_[kLanes];
};

} // namespace cb
