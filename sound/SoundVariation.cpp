#include "sound/SoundVariation.h"

SoundVariation SoundVariation::draw(cb::Random& random) {
    return {.pitch = random.range(1.0f - kPitchSpread, 1.0f + kPitchSpread),
            .level = random.range(1.0f - kLevelSpread, 1.0f)};
}
