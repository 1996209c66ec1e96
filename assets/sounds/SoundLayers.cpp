#include "assets/sounds/SoundLayers.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "assets/sounds/Noise.h"
#include "assets/sounds/OnePoleFilter.h"
#include "assets/sounds/Oscillator.h"
#include "assets/sounds/Phasor.h"

namespace cb {

namespace {

constexpr int kRate = ClipBuilder::kSampleRate;
constexpr int kFilterRetuneInterval = 32; // samples between coefficient updates in a sweep
constexpr float kStrikeAttack = 0.0004f;
constexpr float kRoughnessCutoffHz = 35.0f;

// How many samples a layer of `seconds` starting at `start` writes: cut at the end of a
// one-time clip; a looping clip takes up to its whole length and wraps it.
size_t layerSamples(const ClipBuilder& clip, double start, float seconds) {
    const auto wanted = size_t(double(seconds) * kRate);
    if (clip.looping()) return std::min(wanted, clip.frames());
    return std::min(wanted, clip.frames() - std::min(clip.frameAt(start), clip.frames()));
}

float factorPerSample(float timeConstant) {
    return timeConstant > 0.0f ? std::exp(-1.0f / (timeConstant * float(kRate))) : 1.0f;
}

void addSteadyPitch(std::span<float> layer, float hz, const std::array<float, 3>& harmonics) {
    for (size_t p = 0; p < harmonics.size(); ++p) {
        if (harmonics[p] == 0.0f) continue;
        Phasor(hz * float(p + 1), 0.0f, kRate, 0.25f * float(p)).addTo(layer, harmonics[p]);
    }
}

// A pitch that glides or wobbles: oscillators that follow it sample by sample.
void addMovingPitch(std::span<float> layer, const Tone& tone) {
    std::array<Oscillator, 3> partials{Oscillator(kRate), Oscillator(kRate, 0.25f), Oscillator(kRate, 0.5f)};
    Oscillator wobble(kRate);
    float glide = tone.glideFromHz > 0.0f ? tone.glideFromHz - tone.hz : 0.0f;
    const float glideFactor = factorPerSample(tone.glideTime);
    float wobbleDepth = tone.wobbleDepth;
    const float wobbleFactor = factorPerSample(tone.wobbleDecay);
    for (float& sample : layer) {
        float hz = tone.hz + glide;
        if (wobbleDepth > 0.0f) hz *= 1.0f + wobbleDepth * wobble.sine(tone.wobbleHz);
        for (size_t p = 0; p < partials.size(); ++p) {
            if (tone.harmonics[p] != 0.0f) sample += tone.harmonics[p] * partials[p].sine(hz * float(p + 1));
        }
        glide *= glideFactor;
        wobbleDepth *= wobbleFactor;
    }
}

// A sweep retunes the filter every few samples, exponentially from the band's start to its
// end frequency across the layer.
void filterNoise(std::span<float> layer, const NoiseBand& band) {
    BiquadFilter filter(band.filter, band.hz, band.q, kRate);
    if (band.sweepToHz <= 0.0f || layer.empty()) {
        filter.process(layer);
        return;
    }
    const float ratio = std::pow(band.sweepToHz / band.hz, float(kFilterRetuneInterval) / float(layer.size()));
    float hz = band.hz;
    for (size_t at = 0; at < layer.size(); at += kFilterRetuneInterval) {
        filter.tune(hz);
        filter.process(layer.subspan(at, std::min<size_t>(kFilterRetuneInterval, layer.size() - at)));
        hz *= ratio;
    }
}

// Slow random flutter of the level: grains of sand, the drag of chalk.
void addRoughness(std::span<float> layer, float roughness, uint32_t seed) {
    std::vector<float> flutter(layer.size());
    Noise(seed * 7919u + 13u).fill(flutter);
    OnePoleFilter(kRoughnessCutoffHz, kRate).lowpass(flutter);
    // Lowpassed noise is small, so it is boosted before use.
    for (size_t i = 0; i < layer.size(); ++i) layer[i] *= std::max(0.0f, 1.0f + roughness * 6.0f * flutter[i]);
}

// Regular pulsing of the level: scrubbing strokes, spinning blades.
void addTremolo(std::span<float> layer, float hz, float depth) {
    Oscillator tremolo(kRate);
    for (float& sample : layer) sample *= 1.0f - depth * (0.5f + 0.5f * tremolo.sine(hz));
}

} // namespace

void addTone(ClipBuilder& clip, double start, const Tone& tone) {
    std::vector<float> layer(layerSamples(clip, start, Envelope::audibleLength(tone.envelope)));
    if (tone.glideFromHz <= 0.0f && tone.wobbleDepth <= 0.0f) {
        addSteadyPitch(layer, tone.hz, tone.harmonics);
    } else {
        addMovingPitch(layer, tone);
    }
    Envelope::apply(tone.envelope, layer, tone.gain, kRate);
    clip.addLayer(clip.frameAt(start), layer, tone.pan);
}

void addChord(ClipBuilder& clip, double start, std::initializer_list<float> pitches, const Tone& voicing) {
    std::vector<float> layer(layerSamples(clip, start, Envelope::audibleLength(voicing.envelope)));
    for (float hz : pitches) addSteadyPitch(layer, hz, voicing.harmonics);
    Envelope::apply(voicing.envelope, layer, voicing.gain, kRate);
    clip.addLayer(clip.frameAt(start), layer, voicing.pan);
}

// Each mode rings down on its own; only the strike's short rise is shared.
void addModes(ClipBuilder& clip, double start, float baseHz, std::initializer_list<Mode> modes, float gain, float pan) {
    float longest = 0.0f;
    for (const Mode& mode : modes) longest = std::max(longest, mode.decay);
    const Envelope::Shape ring{.attack = kStrikeAttack, .hold = 0.0f, .decay = longest};
    std::vector<float> layer(layerSamples(clip, start, Envelope::audibleLength(ring)));
    for (const Mode& mode : modes) {
        // A quickly fading mode is only worked out for as long as it can be heard.
        const auto ringing = std::span<float>(layer).first(
            layerSamples(clip, start, Envelope::audibleLength({.attack = kStrikeAttack, .decay = mode.decay})));
        Phasor(baseHz * mode.ratio, mode.decay, kRate).addTo(ringing, mode.level);
    }
    const Envelope::Shape strike{.attack = kStrikeAttack, .hold = float(layer.size()) / kRate, .decay = 1.0f};
    Envelope::apply(strike, layer, gain, kRate);
    clip.addLayer(clip.frameAt(start), layer, pan);
}

void addNoise(ClipBuilder& clip, double start, const NoiseBand& band, std::span<const float> contour) {
    const float seconds = contour.empty() ? Envelope::audibleLength(band.envelope) : float(contour.size()) / kRate;
    std::vector<float> layer(layerSamples(clip, start, seconds));
    Noise(band.seed).fill(layer);
    filterNoise(layer, band);
    if (band.roughness > 0.0f) addRoughness(layer, band.roughness, band.seed);
    if (band.tremoloDepth > 0.0f) addTremolo(layer, band.tremoloHz, band.tremoloDepth);
    for (size_t i = 0; i < std::min(contour.size(), layer.size()); ++i) layer[i] *= contour[i];
    Envelope::apply(band.envelope, layer, band.gain, kRate);
    clip.addLayer(clip.frameAt(start), layer, band.pan);
}

} // namespace cb
