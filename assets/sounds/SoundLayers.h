#pragma once
// The layers every kit sound is made of: tones (with glides and wobble), struck-object modes
// and shaped noise. Each adds into a ClipBuilder starting at a time in seconds.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "assets/sounds/BiquadFilter.h"
#include "assets/sounds/ClipBuilder.h"
#include "assets/sounds/Envelope.h"

namespace cb {

struct Tone {
    float hz = 440.0f;
    float glideFromHz = 0.0f;                         // when set, the pitch starts here and slides exponentially to hz
    float glideTime = 0.02f;                          // time constant of that slide, seconds
    float wobbleHz = 0.0f;                            // pitch wobble rate (a spring's boing, a gentle vibrato)
    float wobbleDepth = 0.0f;                         // fraction of the pitch
    float wobbleDecay = 0.0f;                         // time constant of the wobble dying away; 0 keeps it steady
    std::array<float, 3> harmonics{1.0f, 0.0f, 0.0f}; // levels of partials 1, 2 and 3
    Envelope::Shape envelope;
    float gain = 1.0f;
    float pan = 0.0f;
};

// One resonance of a struck object: a partial at `ratio` times the base pitch.
struct Mode {
    float ratio = 1.0f;
    float level = 1.0f;
    float decay = 0.05f; // seconds to 1/e
};

struct NoiseBand {
    BiquadFilter::Kind filter = BiquadFilter::Kind::Bandpass;
    float hz = 1000.0f;
    float q = 0.707f;
    float sweepToHz = 0.0f; // when set, the filter glides to here over the layer
    Envelope::Shape envelope;
    float gain = 1.0f;
    float roughness = 0.0f;    // 0 steady .. 1 strongly grainy (sand, chalk)
    float tremoloHz = 0.0f;    // regular pulsing (scrubbing strokes, spinning blades)
    float tremoloDepth = 0.0f; // 0..1
    uint32_t seed = 1;
    float pan = 0.0f;
};

void addTone(ClipBuilder& clip, double start, const Tone& tone);
// Several steady pitches under one envelope, each with the tone's harmonics; the tone's own
// pitch, glide and wobble are not used. Cheaper than a tone per pitch.
void addChord(ClipBuilder& clip, double start, std::initializer_list<float> pitches, const Tone& voicing);
// A struck object: each mode rings from a near-instant attack, all from the same strike.
void addModes(ClipBuilder& clip, double start, float baseHz, std::initializer_list<Mode> modes, float gain,
              float pan = 0.0f);
// `contour`, when given, is a further level for each sample (a train of claps, say); the
// layer then lasts as long as the contour.
void addNoise(ClipBuilder& clip, double start, const NoiseBand& band, std::span<const float> contour = {});

} // namespace cb
