#pragma once
// An amplitude envelope: a smooth rise over `attack`, a level held for `hold`, then an
// exponential fall with time constant `decay`.
#include <span>

namespace cb {

class Envelope {
public:
    struct Shape {
        float attack = 0.001f; // seconds
        float hold = 0.0f;     // seconds
        float decay = 0.1f;    // seconds for the level to fall to 1/e
    };

    // Multiplies `samples` (the first at the envelope's start) by the envelope times `gain`.
    static void apply(const Shape& shape, std::span<float> samples, float gain, int sampleRate);

    // Seconds until the level has fallen below -60 dB: how long a layer needs to sound.
    static float audibleLength(const Shape& shape);
};

} // namespace cb
