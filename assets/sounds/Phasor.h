#pragma once
// A sine at a fixed pitch, made by turning a vector through the same small angle each sample:
// a few multiply-adds, no polynomial. Shrinking the vector a little each turn gives an exact
// exponential decay for free, which is how struck objects ring. Pitches that move use
// Oscillator instead.
#include <span>

namespace cb {

class Phasor {
public:
    // `decay`: seconds for the level to fall to 1/e; 0 rings steadily.
    Phasor(float hz, float decay, int sampleRate, float startTurns = 0.0f);

    // Adds `level` times the sine into `out`, from its first sample. One call per phasor:
    // a phasor is made for one layer.
    void addTo(std::span<float> out, float level);

private:
    // Four single-precision lanes (the compiler's vector extension, in GCC and Clang): the
    // music loop alone turns some fifteen million phasor samples at start-up.
    using Lanes = float __attribute__((vector_size(16)));
    static constexpr int kLaneCount = 4;
    static constexpr int kVectors = 2;
    static constexpr int kStep = kLaneCount * kVectors;

    // Eight vectors a sample apart, each turned eight samples per step, in two groups of four.
    // Over a clip of a few seconds single precision lets the level drift by well under a
    // percent.
    Lanes x_[kVectors];
    Lanes y_[kVectors];
    float cos_;
    float sin_;
};

} // namespace cb
