#pragma once
// A phase-accumulating oscillator for pitches that move (glides, wobble, tremolo); steady
// pitches use Phasor, which is cheaper.
namespace cb {

class Oscillator {
public:
    explicit Oscillator(int sampleRate, float startTurns = 0.0f);

    // Per-sample work is inline: the kit runs it for every sample of every moving partial.

    // The next sample of a sine at `hz` (0 up to half the sample rate), then the phase moves
    // on by one sample.
    float sine(float hz) {
        const float value = sineOfPhase(phase_);
        phase_ += hz * inverseRate_;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return value;
    }

private:
    // sin(2 pi phase) for a phase in [0, 1), accurate to a few parts per million; far cheaper
    // than std::sin.
    static float sineOfPhase(float phase) {
        constexpr float kTwoPi = 6.28318530718f;
        float x = phase >= 0.5f ? phase - 1.0f : phase; // [-0.5, 0.5)
        if (x > 0.25f) x = 0.5f - x;                    // fold onto [-0.25, 0.25], where the
        if (x < -0.25f) x = -0.5f - x;                  // series converges fast
        const float z = x * kTwoPi;
        const float z2 = z * z;
        return z *
               (1.0f + z2 * (-1.0f / 6.0f + z2 * (1.0f / 120.0f + z2 * (-1.0f / 5040.0f + z2 * (1.0f / 362880.0f)))));
    }

    float inverseRate_;
    float phase_; // in turns, kept in [0, 1)
};

} // namespace cb
