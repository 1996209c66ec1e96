#include "assets/sounds/ChimeSounds.h"

#include <array>

#include "assets/sounds/Noise.h"
#include "assets/sounds/SoundLayers.h"

namespace cb {

namespace {

// A small bell: near-harmonic partials, the upper ones dying first, so it sounds sweet
// rather than clangy.
void bell(ClipBuilder& b, double at, float hz, float decay, float gain, float pan = 0.0f) {
    addModes(
        b, at, hz,
        {{1.0f, 1.0f, decay}, {2.01f, 0.35f, decay * 0.45f}, {3.0f, 0.15f, decay * 0.3f}, {5.4f, 0.05f, decay * 0.15f}},
        gain, pan);
}

void shimmer(ClipBuilder& b, double at, float hold, float gain, uint32_t seed) {
    addNoise(b, at,
             {.filter = BiquadFilter::Kind::Highpass,
              .hz = 6500.0f,
              .q = 0.7f,
              .envelope = {.attack = 0.03f, .hold = hold, .decay = 0.12f},
              .gain = gain,
              .roughness = 1.0f,
              .seed = seed});
}

AudioClipPtr ping() {
    ClipBuilder b(0.9, 1);
    bell(b, 0.0, 1568.0f, 0.22f, 1.0f);
    return b.finish("ping", 0.6f);
}

// Diamonds appearing: a quick rising triad high up, with a sparkle.
AudioClipPtr diamondSpawn() {
    ClipBuilder b(0.55, 2);
    const std::array<float, 3> notes{2093.0f, 2637.0f, 3136.0f};
    for (size_t i = 0; i < notes.size(); ++i) {
        bell(b, 0.045 * double(i), notes[i], 0.09f, 1.0f - 0.15f * float(i), -0.3f + 0.3f * float(i));
    }
    shimmer(b, 0.0, 0.05f, 0.08f, 401);
    return b.finish("spawndiamond", 0.5f);
}

// Two rising notes, the second ringing on.
AudioClipPtr coin() {
    ClipBuilder b(0.5, 1);
    addTone(b, 0.0,
            {.hz = 988.0f,
             .harmonics = {1.0f, 0.0f, 0.25f},
             .envelope = {.attack = 0.001f, .hold = 0.06f, .decay = 0.015f},
             .gain = 0.8f});
    addTone(b, 0.075,
            {.hz = 1319.0f,
             .harmonics = {1.0f, 0.0f, 0.25f},
             .envelope = {.attack = 0.001f, .hold = 0.04f, .decay = 0.16f},
             .gain = 1.0f});
    return b.finish("coin", 0.55f);
}

// An arpeggio up the major chord, landing on the chord held softly.
AudioClipPtr levelComplete() {
    ClipBuilder b(1.6, 2);
    const std::array<float, 4> notes{523.25f, 659.25f, 783.99f, 1046.5f};
    for (size_t i = 0; i < notes.size(); ++i) {
        bell(b, 0.11 * double(i), notes[i], 0.35f, 1.0f, -0.45f + 0.3f * float(i));
    }
    addChord(
        b, 0.45, {notes[0], notes[1], notes[2]},
        {.harmonics = {1.0f, 0.3f, 0.1f}, .envelope = {.attack = 0.02f, .hold = 0.35f, .decay = 0.35f}, .gain = 0.35f});
    return b.finish("level-complete", 0.6f);
}

// Something hidden revealed: a quick sparkling run up, then a chime.
AudioClipPtr itemFound() {
    ClipBuilder b(1.2, 2);
    const std::array<float, 6> run{1046.5f, 1174.66f, 1318.5f, 1568.0f, 1760.0f, 2093.0f};
    for (size_t i = 0; i < run.size(); ++i) {
        bell(b, 0.045 * double(i), run[i], 0.12f, 0.6f, -0.5f + 0.2f * float(i));
    }
    bell(b, 0.3, 1568.0f, 0.4f, 1.0f, -0.15f);
    bell(b, 0.3, 2093.0f, 0.35f, 0.7f, 0.15f);
    shimmer(b, 0.25, 0.2f, 0.05f, 411);
    return b.finish("item-found", 0.55f);
}

AudioClipPtr star() {
    ClipBuilder b(0.7, 1);
    bell(b, 0.0, 1760.0f, 0.18f, 1.0f);
    bell(b, 0.03, 2637.0f, 0.12f, 0.5f);
    return b.finish("star", 0.5f);
}

// A latch clicking open and two notes up.
AudioClipPtr unlock() {
    ClipBuilder b(0.8, 1);
    addNoise(b, 0.0,
             {.hz = 3000.0f,
              .q = 1.5f,
              .envelope = {.attack = 0.0002f, .hold = 0.0f, .decay = 0.002f},
              .gain = 0.6f,
              .seed = 421});
    bell(b, 0.02, 784.0f, 0.2f, 0.8f);
    bell(b, 0.12, 1175.0f, 0.3f, 1.0f);
    return b.finish("unlock", 0.55f);
}

// A handful of coins let loose: many tiny pings, scattered in time and space.
AudioClipPtr coinBurst() {
    ClipBuilder b(0.7, 2);
    Noise random(431);
    for (int i = 0; i < 12; ++i) {
        const double at = 0.45 * random.unit();
        bell(b, at, 2200.0f + 1800.0f * random.unit(), 0.05f, 0.3f + 0.3f * random.unit(), 0.7f * random.next());
    }
    return b.finish("coinburst", 0.5f);
}

} // namespace

void addChimeSounds(ClipRecipes& into) {
    into.insert(into.end(), {{"ping", ping},
                             {"spawndiamond", diamondSpawn},
                             {"coin", coin},
                             {"level-complete", levelComplete},
                             {"item-found", itemFound},
                             {"star", star},
                             {"unlock", unlock},
                             {"coinburst", coinBurst}});
}

} // namespace cb
