#pragma once
// Seedable random source. Each world owns one, seeded from the clock unless a seed is given
// (the app's --seed, or a test), so a run can be replayed exactly.
#include <cstdint>
#include <random>

namespace cb {

class Random {
public:
    explicit Random(uint64_t seed = 0) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    float value01() { return range(0.0f, 1.0f); }
    // A non-negative 31-bit integer.
    int next();
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

} // namespace cb
