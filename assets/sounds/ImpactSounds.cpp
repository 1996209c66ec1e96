#include "assets/sounds/ImpactSounds.h"

#include "assets/sounds/SoundLayers.h"

namespace cb {

namespace {

using Kind = BiquadFilter::Kind;

// A short filtered-noise transient: the "tick" at the start of every struck sound.
NoiseBand transient(Kind filter, float hz, float q, float decay, float gain, uint32_t seed) {
    return {.filter = filter,
            .hz = hz,
            .q = q,
            .envelope = {.attack = 0.0002f, .hold = 0.0f, .decay = decay},
            .gain = gain,
            .seed = seed};
}

// A low body that drops in pitch as it sounds: the weight behind a pop, a thud or a press.
Tone thump(float hz, float fromHz, float decay, float gain) {
    return {.hz = hz,
            .glideFromHz = fromHz,
            .glideTime = 0.012f,
            .harmonics = {1.0f, 0.15f, 0.0f},
            .envelope = {.attack = 0.0012f, .hold = 0.0f, .decay = decay},
            .gain = gain};
}

// A silicone bubble snapping through: a rounded low-mid thump that falls in pitch, a brief
// ring of the membrane and a soft, band-limited click. Almost all over within 60 ms.
AudioClipPtr pop() {
    ClipBuilder b(0.14, 1);
    addTone(b, 0.0, thump(110.0f, 260.0f, 0.022f, 1.0f));
    addModes(b, 0.0005, 420.0f, {{1.0f, 1.0f, 0.012f}, {1.9f, 0.4f, 0.006f}}, 0.35f);
    addNoise(b, 0.0, transient(Kind::Bandpass, 2300.0f, 1.1f, 0.0025f, 0.5f, 11));
    return b.finish("pop", 0.8f);
}

// A toggle: a bright snap, then the lever landing 42 ms later.
AudioClipPtr toggleSwitch() {
    ClipBuilder b(0.13, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 3800.0f, 1.6f, 0.0018f, 1.0f, 21));
    addModes(b, 0.0, 1650.0f, {{1.0f, 1.0f, 0.009f}, {2.4f, 0.5f, 0.004f}}, 0.5f);
    addNoise(b, 0.042, transient(Kind::Bandpass, 2600.0f, 1.4f, 0.0025f, 0.6f, 22));
    addModes(b, 0.042, 1200.0f, {{1.0f, 1.0f, 0.012f}, {2.1f, 0.4f, 0.005f}}, 0.4f);
    addTone(b, 0.042, thump(150.0f, 180.0f, 0.012f, 0.35f));
    return b.finish("switch", 0.7f);
}

AudioClipPtr pushButton() {
    ClipBuilder b(0.16, 1);
    addTone(b, 0.0, thump(120.0f, 190.0f, 0.022f, 0.8f));
    addNoise(b, 0.0, transient(Kind::Bandpass, 1900.0f, 1.2f, 0.003f, 0.7f, 31));
    addModes(b, 0.001, 880.0f, {{1.0f, 1.0f, 0.014f}, {2.7f, 0.3f, 0.006f}}, 0.45f);
    return b.finish("button", 0.7f);
}

AudioClipPtr brightClick() {
    ClipBuilder b(0.05, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 4600.0f, 2.5f, 0.0012f, 1.0f, 41));
    addModes(b, 0.0, 3100.0f, {{1.0f, 1.0f, 0.006f}, {1.8f, 0.4f, 0.003f}}, 0.6f);
    return b.finish("click", 0.6f);
}

AudioClipPtr softClick() {
    ClipBuilder b(0.06, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 2700.0f, 2.0f, 0.0016f, 1.0f, 42));
    addModes(b, 0.0, 1900.0f, {{1.0f, 1.0f, 0.008f}, {2.3f, 0.35f, 0.004f}}, 0.6f);
    addTone(b, 0.0, thump(170.0f, 200.0f, 0.008f, 0.3f));
    return b.finish("click2", 0.6f);
}

// A spring: a pitch that wobbles quickly and settles.
AudioClipPtr boing() {
    ClipBuilder b(0.7, 1);
    addTone(b, 0.0,
            {.hz = 190.0f,
             .glideFromHz = 150.0f,
             .glideTime = 0.03f,
             .wobbleHz = 11.0f,
             .wobbleDepth = 0.28f,
             .wobbleDecay = 0.22f,
             .harmonics = {1.0f, 0.35f, 0.12f},
             .envelope = {.attack = 0.002f, .hold = 0.0f, .decay = 0.16f},
             .gain = 1.0f});
    addNoise(b, 0.0, transient(Kind::Bandpass, 1500.0f, 1.0f, 0.003f, 0.3f, 51));
    return b.finish("boing", 0.7f);
}

// A cue striking a ball: a hard click and the short ring of the ball.
AudioClipPtr cueShot() {
    ClipBuilder b(0.2, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 5200.0f, 1.3f, 0.0015f, 0.9f, 61));
    addModes(b, 0.0, 2350.0f, {{1.0f, 1.0f, 0.018f}, {1.63f, 0.6f, 0.012f}, {2.9f, 0.25f, 0.006f}}, 0.7f);
    addTone(b, 0.0, thump(260.0f, 300.0f, 0.012f, 0.5f));
    return b.finish("bilballshoot", 0.75f);
}

// A hollow wooden block.
AudioClipPtr woodBlock() {
    ClipBuilder b(0.25, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 3000.0f, 1.5f, 0.0018f, 0.6f, 71));
    addModes(b, 0.0, 690.0f, {{1.0f, 1.0f, 0.055f}, {2.32f, 0.5f, 0.025f}, {4.2f, 0.22f, 0.012f}}, 1.0f);
    addTone(b, 0.0, thump(210.0f, 260.0f, 0.015f, 0.3f));
    return b.finish("woodhit", 0.75f);
}

// Hammer on a nail head: a metallic ring over the thud of the blow.
AudioClipPtr nailStrike() {
    ClipBuilder b(0.7, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 6500.0f, 1.0f, 0.002f, 0.7f, 81));
    addModes(b, 0.0, 1180.0f, {{1.0f, 1.0f, 0.22f}, {2.71f, 0.55f, 0.13f}, {5.13f, 0.3f, 0.07f}, {7.4f, 0.15f, 0.035f}},
             0.8f);
    addTone(b, 0.0, thump(150.0f, 230.0f, 0.02f, 0.6f));
    return b.finish("hammernailhit", 0.75f);
}

// Hammer on bare wood: dull and heavy.
AudioClipPtr woodStrike() {
    ClipBuilder b(0.35, 1);
    addTone(b, 0.0, thump(85.0f, 160.0f, 0.05f, 1.0f));
    addModes(b, 0.0, 360.0f, {{1.0f, 1.0f, 0.04f}, {2.2f, 0.4f, 0.02f}, {3.9f, 0.2f, 0.01f}}, 0.6f);
    addNoise(b, 0.0, transient(Kind::Lowpass, 1600.0f, 0.7f, 0.012f, 0.5f, 91));
    return b.finish("hammerwoodhit", 0.8f);
}

// A small, hard crystal being struck: glassy inharmonic partials.
AudioClipPtr crystalHit() {
    ClipBuilder b(0.45, 1);
    addNoise(b, 0.0, transient(Kind::Highpass, 5000.0f, 0.7f, 0.006f, 0.5f, 101));
    addModes(b, 0.0, 2950.0f, {{1.0f, 1.0f, 0.11f}, {1.47f, 0.7f, 0.09f}, {2.09f, 0.45f, 0.06f}, {2.83f, 0.3f, 0.04f}},
             0.7f);
    return b.finish("hitdiamond", 0.65f);
}

AudioClipPtr tick() {
    ClipBuilder b(0.04, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 4200.0f, 2.0f, 0.0009f, 1.0f, 111));
    addModes(b, 0.0, 2600.0f, {{1.0f, 1.0f, 0.005f}}, 0.4f);
    return b.finish("tick", 0.5f);
}

// Two knocks of a knuckle on a wooden door or tile.
AudioClipPtr knock() {
    ClipBuilder b(0.35, 1);
    const float levels[] = {1.0f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        const double at = 0.15 * i;
        const float level = levels[i];
        addTone(b, at, thump(150.0f, 210.0f, 0.028f, level));
        addModes(b, at, 430.0f, {{1.0f, 1.0f, 0.03f}, {2.4f, 0.35f, 0.012f}}, 0.5f * level);
        addNoise(b, at, transient(Kind::Lowpass, 2200.0f, 0.7f, 0.004f, 0.5f * level, 121 + uint32_t(i)));
    }
    return b.finish("knock", 0.75f);
}

// Steel balls touching.
AudioClipPtr ballClick() {
    ClipBuilder b(0.08, 1);
    addNoise(b, 0.0, transient(Kind::Bandpass, 7000.0f, 1.5f, 0.0008f, 0.8f, 131));
    addModes(b, 0.0, 3500.0f, {{1.0f, 1.0f, 0.014f}, {2.31f, 0.4f, 0.007f}}, 0.7f);
    return b.finish("ballclick", 0.6f);
}

// A brush dipping into paint: a small rising "blup".
AudioClipPtr dip() {
    ClipBuilder b(0.2, 1);
    addTone(b, 0.0,
            {.hz = 520.0f,
             .glideFromHz = 240.0f,
             .glideTime = 0.018f,
             .harmonics = {1.0f, 0.15f, 0.0f},
             .envelope = {.attack = 0.0015f, .hold = 0.0f, .decay = 0.035f},
             .gain = 1.0f});
    addNoise(b, 0.0, transient(Kind::Lowpass, 900.0f, 0.7f, 0.01f, 0.2f, 141));
    return b.finish("dip", 0.6f);
}

} // namespace

void addImpactSounds(ClipRecipes& into) {
    into.insert(into.end(), {{"pop", pop},
                             {"switch", toggleSwitch},
                             {"button", pushButton},
                             {"click", brightClick},
                             {"click2", softClick},
                             {"boing", boing},
                             {"bilballshoot", cueShot},
                             {"woodhit", woodBlock},
                             {"hammernailhit", nailStrike},
                             {"hammerwoodhit", woodStrike},
                             {"hitdiamond", crystalHit},
                             {"tick", tick},
                             {"knock", knock},
                             {"ballclick", ballClick},
                             {"dip", dip}});
}

} // namespace cb
