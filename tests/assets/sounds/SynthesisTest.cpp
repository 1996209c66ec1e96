// The synthesis building blocks the kit is made of, checked against the exact functions.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "assets/sounds/BiquadFilter.h"
#include "assets/sounds/ClipBuilder.h"
#include "assets/sounds/Envelope.h"
#include "assets/sounds/Noise.h"
#include "assets/sounds/Oscillator.h"
#include "assets/sounds/Phasor.h"

namespace cb {
namespace {

constexpr int kRate = 48000;

// The start phase is in turns: 0.25 begins at the crest, so the first sample is 0.5. A decay of 0
// means a steady tone; otherwise it is the time in seconds to fall to 1/e.
TEST(Synthesis, PhasorFollowsTheExactSineAndDecayForSeconds) {
    for (float decay : {0.0f, 0.5f}) {
        std::vector<float> out(8 * kRate + 3); // a length that does not fill the last step
        Phasor(440.0f, decay, kRate, 0.25f).addTo(out, 0.5f);
        float worst = 0.0f;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            const double level = decay > 0.0f ? std::exp(-t / decay) : 1.0;
            const double exact = 0.5 * level * std::sin(2.0 * std::numbers::pi * (0.25 + 440.0 * t));
            worst = std::max(worst, float(std::abs(out[i] - exact)));
        }
        EXPECT_LT(worst, 0.005f) << "decay " << decay;
    }
}

TEST(Synthesis, OscillatorKeepsItsShapeAndPitch) {
    Oscillator oscillator(kRate);
    float worstEarly = 0.0f;
    float peak = 0.0f;
    int crossings = 0;
    float previous = 0.0f;
    for (int i = 0; i < kRate; ++i) {
        const float value = oscillator.sine(1000.0f);
        // Only the first 480 samples, ten cycles, are held to the exact sine. Over the full second
        // the peak and the number of crossings are checked instead, which tolerates a slight drift
        // in phase.
        if (i < kRate / 100) {
            const double exact = std::sin(2.0 * std::numbers::pi * 1000.0 * i / kRate);
            worstEarly = std::max(worstEarly, float(std::abs(value - exact)));
        }
        peak = std::max(peak, value);
        crossings += (previous < 0.0f) != (value < 0.0f);
        previous = value;
    }
    EXPECT_LT(worstEarly, 1e-4f);
    EXPECT_NEAR(peak, 1.0f, 1e-4f);
    // 1000 cycles cross zero twice each; one either way allows for a value that lands near zero at
    // the ends.
    EXPECT_NEAR(crossings, 2000, 1);
}

TEST(Synthesis, EnvelopeRisesHoldsAndFalls) {
    std::vector<float> ones(kRate, 1.0f);
    Envelope::apply({.attack = 0.01f, .hold = 0.1f, .decay = 0.2f}, ones, 0.5f, kRate);
    EXPECT_EQ(ones[0], 0.0f);
    EXPECT_NEAR(ones[size_t(0.05 * kRate)], 0.5f, 1e-6f);
    // Decay starts at 0.01 + 0.1 = 0.11 s, so 0.31 s is one decay time later: 0.5 / e, about
    // 0.184.
    EXPECT_NEAR(ones[size_t(0.31 * kRate)], 0.5f * std::exp(-1.0f), 1e-3f);
    EXPECT_TRUE(std::is_sorted(ones.begin() + size_t(0.11 * kRate), ones.end(), std::greater<>()));
}

// Feeds in a sine of amplitude 1, so the largest output is the gain. Only the second half of the
// 0.25 s is measured, once the filter's response to the sudden start has died away.
double bandpassGain(float hz, float centre) {
    std::vector<float> tone(kRate / 4);
    Phasor(hz, 0.0f, kRate).addTo(tone, 1.0f);
    BiquadFilter(BiquadFilter::Kind::Bandpass, centre, 2.0f, kRate).process(tone);
    return *std::max_element(tone.begin() + kRate / 8, tone.end());
}

TEST(Synthesis, BandpassPassesItsCentreAndDampsFarAway) {
    EXPECT_NEAR(bandpassGain(2000.0f, 2000.0f), 1.0, 0.02);
    EXPECT_LT(bandpassGain(200.0f, 2000.0f), 0.1);
    EXPECT_LT(bandpassGain(15000.0f, 2000.0f), 0.15);
}

TEST(Synthesis, NoiseIsCentredAndRepeatsForTheSameSeed) {
    std::vector<float> a(kRate), b(kRate), c(kRate);
    Noise(7).fill(a);
    Noise(7).fill(b);
    Noise(8).fill(c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    double mean = 0.0;
    for (float s : a) mean += s;
    EXPECT_NEAR(mean / kRate, 0.0, 0.01);
    EXPECT_GE(*std::min_element(a.begin(), a.end()), -1.0f);
    // The range is half open: -1 may occur, 1 may not.
    EXPECT_LT(*std::max_element(a.begin(), a.end()), 1.0f);
}

TEST(Synthesis, LoopingBuilderWrapsLayersRoundTheEnd) {
    ClipBuilder loop(0.01, 1, /*looping=*/true);
    const std::vector<float> layer(300, 0.25f);
    loop.addLayer(loop.frames() - 100, layer);
    const AudioClipPtr clip = loop.finish("loop", 1.0f);
    // 100 frames at the end and 200 at the start hold the layer; DC removal keeps the
    // difference, and the peak is scaled to 1.
    EXPECT_FLOAT_EQ(clip->samples.front(), clip->samples.back());
    // Index 199 is the last of the 200 wrapped samples and 200 the first one the layer does not
    // reach.
    EXPECT_FLOAT_EQ(clip->samples[199], clip->samples.front());
    EXPECT_LT(clip->samples[200], clip->samples[199]);
}

} // namespace
} // namespace cb
