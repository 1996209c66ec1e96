#include "assets/sounds/TextureSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/sounds/Noise.h"
#include "assets/sounds/SoundLayers.h"

namespace cb {

namespace {

using Kind = BiquadFilter::Kind;

// One clap's level: an instant rise and a quick fall, added into a train of claps.
void addClap(std::vector<float>& train, size_t at, float level, float decay) {
    const float fall = std::exp(-1.0f / (decay * float(ClipBuilder::kSampleRate)));
    const float audible = Envelope::audibleLength({.attack = 0.0f, .hold = 0.0f, .decay = decay});
    const size_t end = std::min(train.size(), at + size_t(audible * float(ClipBuilder::kSampleRate)));
    for (size_t i = at; i < end; ++i) {
        train[i] += level;
        level *= fall;
    }
}

// Rises, holds and fades away: the envelope of a stroke or drag that lasts a while.
Envelope::Shape stroke(float attack, float hold, float release) {
    return {.attack = attack, .hold = hold, .decay = release};
}

// A shaker: four bursts of bright grains, each with a few stray rattles.
AudioClipPtr shake() {
    ClipBuilder b(0.42, 1);
    Noise timing(201);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.095 * i;
        const float level = i % 2 == 0 ? 1.0f : 0.75f;
        addNoise(b, at,
                 {.hz = 5200.0f,
                  .q = 1.1f,
                  .envelope = stroke(0.006f, 0.01f, 0.022f),
                  .gain = level,
                  .seed = 202 + uint32_t(i)});
        for (int r = 0; r < 5; ++r) {
            addNoise(b, at + 0.03 * timing.unit(),
                     {.hz = 3500.0f,
                      .q = 3.0f,
                      .envelope = stroke(0.0002f, 0.0f, 0.0008f),
                      .gain = 0.3f * level,
                      .seed = 210 + uint32_t(i * 5 + r)});
        }
    }
    return b.finish("shake", 0.6f);
}

// Spinner blades cutting the air: pulsing band noise over a low hum. Rises and falls away
// smoothly, because the toys restart it back to back while the spinner turns.
AudioClipPtr spinner() {
    ClipBuilder b(0.6, 1);
    const Envelope::Shape whirr = stroke(0.08f, 0.3f, 0.06f);
    addNoise(b, 0.0,
             {.hz = 900.0f,
              .q = 1.8f,
              .envelope = whirr,
              .gain = 1.0f,
              .tremoloHz = 28.0f,
              .tremoloDepth = 0.6f,
              .seed = 211});
    addNoise(b, 0.0,
             {.hz = 2400.0f,
              .q = 1.0f,
              .envelope = whirr,
              .gain = 0.35f,
              .tremoloHz = 28.0f,
              .tremoloDepth = 0.4f,
              .seed = 212});
    addTone(b, 0.0, {.hz = 118.0f, .harmonics = {1.0f, 0.3f, 0.0f}, .envelope = whirr, .gain = 0.25f});
    return b.finish("spinner", 0.6f);
}

// A finger drawing through sand: grainy, hissy, soft.
AudioClipPtr sandDrag() {
    ClipBuilder b(0.45, 1);
    const Envelope::Shape drag = stroke(0.05f, 0.18f, 0.06f);
    addNoise(b, 0.0, {.hz = 3200.0f, .q = 0.8f, .envelope = drag, .gain = 1.0f, .roughness = 0.9f, .seed = 221});
    addNoise(b, 0.0, {.hz = 7000.0f, .q = 0.7f, .envelope = drag, .gain = 0.35f, .roughness = 1.0f, .seed = 222});
    return b.finish("sanddrag", 0.5f);
}

// Water running in: a rushing wash with bubbles rising through it.
AudioClipPtr waterComing() {
    ClipBuilder b(1.1, 1);
    const Envelope::Shape pour = stroke(0.15f, 0.5f, 0.15f);
    addNoise(b, 0.0,
             {.filter = Kind::Lowpass,
              .hz = 1400.0f,
              .q = 0.6f,
              .envelope = pour,
              .gain = 0.6f,
              .roughness = 0.6f,
              .seed = 231});
    addNoise(b, 0.0, {.hz = 600.0f, .q = 1.5f, .envelope = pour, .gain = 0.4f, .roughness = 0.8f, .seed = 232});
    Noise bubbles(233);
    for (int i = 0; i < 14; ++i) {
        const double at = 0.05 + 0.85 * bubbles.unit();
        const float hz = 600.0f + 900.0f * bubbles.unit();
        addTone(b, at,
                {.hz = hz,
                 .glideFromHz = hz * 0.55f,
                 .glideTime = 0.01f,
                 .envelope = {.attack = 0.001f, .hold = 0.0f, .decay = 0.018f},
                 .gain = 0.35f});
    }
    return b.finish("watercome", 0.55f);
}

// A hydraulic press letting go: a sharp hiss of air falling in pitch over the hum of the pump.
AudioClipPtr pressHiss() {
    ClipBuilder b(0.7, 1);
    const Envelope::Shape vent = stroke(0.012f, 0.22f, 0.3f);
    addNoise(b, 0.0,
             {.filter = Kind::Highpass, .hz = 5200.0f, .q = 0.8f, .sweepToHz = 2600.0f, .envelope = vent, .gain = 0.8f, .seed = 251});
    addNoise(b, 0.0, {.hz = 3400.0f, .q = 1.4f, .sweepToHz = 1500.0f, .envelope = vent, .gain = 0.45f, .roughness = 0.3f, .seed = 252});
    addTone(b, 0.0, {.hz = 92.0f, .harmonics = {1.0f, 0.5f, 0.25f}, .envelope = stroke(0.04f, 0.3f, 0.2f), .gain = 0.3f});
    return b.finish("presshiss", 0.5f);
}

// A sponge scrubbing grime: strokes back and forth.
AudioClipPtr scrubbing() {
    ClipBuilder b(0.55, 1);
    const Envelope::Shape scrub = stroke(0.03f, 0.35f, 0.05f);
    addNoise(b, 0.0,
             {.hz = 1700.0f,
              .q = 1.0f,
              .envelope = scrub,
              .gain = 1.0f,
              .roughness = 0.4f,
              .tremoloHz = 8.0f,
              .tremoloDepth = 0.75f,
              .seed = 241});
    addNoise(b, 0.0,
             {.filter = Kind::Highpass,
              .hz = 4500.0f,
              .q = 0.7f,
              .envelope = scrub,
              .gain = 0.3f,
              .tremoloHz = 8.0f,
              .tremoloDepth = 0.6f,
              .seed = 242});
    return b.finish("durtcleaner", 0.5f);
}

// Graphite on paper: a fine, quiet, papery scratch.
AudioClipPtr pencil() {
    ClipBuilder b(0.32, 1);
    const Envelope::Shape line = stroke(0.02f, 0.2f, 0.03f);
    addNoise(b, 0.0, {.hz = 5600.0f, .q = 1.6f, .envelope = line, .gain = 1.0f, .roughness = 0.7f, .seed = 251});
    addNoise(b, 0.0, {.hz = 2200.0f, .q = 2.0f, .envelope = line, .gain = 0.3f, .roughness = 1.0f, .seed = 252});
    return b.finish("pencilsound", 0.35f);
}

// Chalk on a board: drier and more resonant than the pencil, with a faint squeak.
AudioClipPtr chalk() {
    ClipBuilder b(0.38, 1);
    addNoise(b, 0.0,
             {.hz = 2700.0f,
              .q = 2.5f,
              .envelope = stroke(0.02f, 0.24f, 0.04f),
              .gain = 1.0f,
              .roughness = 0.85f,
              .seed = 261});
    addTone(b, 0.0,
            {.hz = 2150.0f,
             .wobbleHz = 6.0f,
             .wobbleDepth = 0.01f,
             .envelope = stroke(0.05f, 0.15f, 0.05f),
             .gain = 0.05f});
    return b.finish("Chalk", 0.4f);
}

// A loaded brush touching the paint: a wet swish with a small plop.
AudioClipPtr dipPaint() {
    ClipBuilder b(0.38, 1);
    addNoise(b, 0.0,
             {.filter = Kind::Lowpass,
              .hz = 1100.0f,
              .q = 0.8f,
              .sweepToHz = 500.0f,
              .envelope = stroke(0.015f, 0.06f, 0.07f),
              .gain = 1.0f,
              .roughness = 0.5f,
              .seed = 271});
    addTone(b, 0.02,
            {.hz = 430.0f,
             .glideFromHz = 220.0f,
             .glideTime = 0.015f,
             .envelope = {.attack = 0.001f, .hold = 0.0f, .decay = 0.03f},
             .gain = 0.4f});
    return b.finish("dipPaint", 0.5f);
}

// Something pushed across a table.
AudioClipPtr slide() {
    ClipBuilder b(0.4, 1);
    const Envelope::Shape push = stroke(0.05f, 0.18f, 0.07f);
    addNoise(b, 0.0,
             {.filter = Kind::Lowpass,
              .hz = 650.0f,
              .q = 0.7f,
              .envelope = push,
              .gain = 1.0f,
              .roughness = 0.35f,
              .seed = 281});
    addNoise(b, 0.0, {.hz = 1500.0f, .q = 1.0f, .envelope = push, .gain = 0.25f, .roughness = 0.6f, .seed = 282});
    return b.finish("slide", 0.45f);
}

// A ball rolling round inside a cube.
AudioClipPtr spinningBall() {
    ClipBuilder b(0.9, 1);
    const Envelope::Shape roll = stroke(0.08f, 0.55f, 0.08f);
    addNoise(b, 0.0,
             {.hz = 1300.0f,
              .q = 2.0f,
              .envelope = roll,
              .gain = 1.0f,
              .tremoloHz = 16.0f,
              .tremoloDepth = 0.7f,
              .seed = 291});
    addTone(b, 0.0,
            {.hz = 240.0f,
             .wobbleHz = 16.0f,
             .wobbleDepth = 0.02f,
             .harmonics = {1.0f, 0.2f, 0.0f},
             .envelope = roll,
             .gain = 0.25f});
    return b.finish("spinningball", 0.5f);
}

// A knife through soft soap: a short damp swish with a little give. Three pitches so that
// fast cuts do not sound like a loop.
AudioClipPtr soapCut(int variant) {
    ClipBuilder b(0.22, 1);
    const float hz = 1300.0f + 350.0f * float(variant);
    addNoise(b, 0.0,
             {.hz = hz,
              .q = 0.9f,
              .sweepToHz = hz * 0.6f,
              .envelope = stroke(0.008f, 0.02f, 0.045f),
              .gain = 1.0f,
              .roughness = 0.3f,
              .seed = 301 + uint32_t(variant)});
    addTone(b, 0.0,
            {.hz = 190.0f + 30.0f * float(variant),
             .glideFromHz = 280.0f + 30.0f * float(variant),
             .glideTime = 0.01f,
             .envelope = {.attack = 0.002f, .hold = 0.0f, .decay = 0.02f},
             .gain = 0.4f});
    return b.finish("soapcut" + std::to_string(variant + 1), 0.55f);
}

// A small crowd clapping: three groups of clappers (left, centre, right), each a train of
// single claps of random strength through its own band, swelling in and thinning out.
AudioClipPtr applause(const char* name, double seconds, uint32_t seed) {
    ClipBuilder b(seconds, 2);
    Noise random(seed);
    const size_t frames = b.frames();
    const std::array<float, 3> bands{1100.0f, 1600.0f, 2200.0f};
    const std::array<float, 3> pans{-0.7f, 0.0f, 0.7f};
    const int clapsPerGroup = int(seconds * 15.0);
    for (size_t group = 0; group < bands.size(); ++group) {
        std::vector<float> train(frames, 0.0f);
        for (int i = 0; i < clapsPerGroup; ++i) {
            const double at = (seconds - 0.25) * random.unit();
            const double swell = std::min({1.0, at / 0.2, (seconds - at) / 0.6});
            addClap(train, b.frameAt(at), float(swell) * (0.5f + 0.5f * random.unit()),
                    0.009f + 0.006f * random.unit());
        }
        addNoise(b, 0.0,
                 {.hz = bands[group],
                  .q = 1.2f,
                  .envelope = stroke(0.0f, float(seconds), 1.0f),
                  .gain = 1.0f,
                  .seed = seed + 1 + uint32_t(group),
                  .pan = pans[group]},
                 train);
    }
    return b.finish(name, 0.55f);
}

} // namespace

void addTextureSounds(ClipRecipes& into) {
    into.insert(into.end(), {{"shake", shake},
                             {"spinner", spinner},
                             {"sanddrag", sandDrag},
                             {"watercome", waterComing},
                             {"durtcleaner", scrubbing},
                             {"pencilsound", pencil},
                             {"Chalk", chalk},
                             {"dipPaint", dipPaint},
                             {"presshiss", pressHiss},
                             {"slide", slide},
                             {"spinningball", spinningBall},
                             {"soapcut1", [] { return soapCut(0); }},
                             {"soapcut2", [] { return soapCut(1); }},
                             {"soapcut3", [] { return soapCut(2); }},
                             {"Applause", [] { return applause("Applause", 2.0, 311); }},
                             {"applause", [] { return applause("applause", 1.5, 321); }}});
}

} // namespace cb
