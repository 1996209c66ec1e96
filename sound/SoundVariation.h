#pragma once
// The small per-press changes that keep a run of the same sound from sounding like one
// sample looped: a playback rate a few percent either side of the clip's own, and a level a
// few percent below the one asked for (docs/art-direction.md).
#include "platform/engine/base/Random.h"

struct SoundVariation {
    static constexpr float kPitchSpread = 0.04f; // plus or minus
    static constexpr float kLevelSpread = 0.06f; // below the asked volume

    float pitch = 1.0f;
    float level = 1.0f; // factor on the asked volume

    static SoundVariation draw(cb::Random& random);
};
