#include "assets/sounds/MusicLoop.h"

#include <array>
#include <utility>

#include "assets/sounds/SoundLayers.h"

namespace cb {

namespace {

constexpr double kLoopSeconds = 8.0;
constexpr double kChordSeconds = 2.0;

struct Chord {
    float root;                 // the bass note
    std::array<float, 4> notes; // the pad voicing
};

// Fmaj7, Em7, Dm7, Cmaj7: a slow stepwise descent that never quite resolves, so it can
// circle for as long as the overlay is open.
constexpr std::array<Chord, 4> kChords{{
    {87.31f, {174.61f, 220.00f, 261.63f, 329.63f}},
    {82.41f, {164.81f, 196.00f, 246.94f, 293.66f}},
    {73.42f, {146.83f, 174.61f, 220.00f, 261.63f}},
    {65.41f, {130.81f, 164.81f, 196.00f, 246.94f}},
}};

struct BellNote {
    double at;
    float hz;
};

constexpr std::array<BellNote, 12> kMelody{{
    {0.0, 440.00f},
    {0.5, 523.25f},
    {1.0, 659.25f},
    {1.5, 587.33f},
    {2.5, 392.00f},
    {3.0, 493.88f},
    {3.5, 587.33f},
    {4.0, 440.00f},
    {5.0, 523.25f},
    {5.5, 440.00f},
    {6.5, 392.00f},
    {7.0, 329.63f},
}};

// The lower two notes of the voicing lean left, the upper two right.
void addPad(ClipBuilder& b, double at, const Chord& chord) {
    const Tone voicing{
        .harmonics = {1.0f, 0.12f, 0.0f}, .envelope = {.attack = 0.7f, .hold = 1.0f, .decay = 0.45f}, .gain = 0.22f};
    Tone left = voicing;
    left.pan = -0.35f;
    Tone right = voicing;
    right.pan = 0.35f;
    addChord(b, at, {chord.notes[0], chord.notes[1]}, left);
    addChord(b, at, {chord.notes[2], chord.notes[3]}, right);
    addTone(b, at,
            {.hz = chord.root,
             .harmonics = {1.0f, 0.25f, 0.0f},
             .envelope = {.attack = 0.05f, .hold = 0.6f, .decay = 0.6f},
             .gain = 0.45f});
}

void addMelody(ClipBuilder& b) {
    for (size_t i = 0; i < kMelody.size(); ++i) {
        const float pan = i % 2 == 0 ? -0.25f : 0.25f;
        addModes(b, kMelody[i].at, kMelody[i].hz, {{1.0f, 1.0f, 0.45f}, {2.0f, 0.2f, 0.22f}, {3.0f, 0.06f, 0.1f}},
                 0.22f, pan);
    }
}

} // namespace

AudioClipPtr makeMusicLoop(std::string name) {
    ClipBuilder b(kLoopSeconds, 2, /*looping=*/true);
    for (size_t i = 0; i < kChords.size(); ++i) addPad(b, kChordSeconds * double(i), kChords[i]);
    addMelody(b);
    return b.finish(std::move(name), 0.5f);
}

} // namespace cb
