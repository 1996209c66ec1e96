#pragma once
// Bright tuned sounds: pings, sparkles, coins and the little fanfares of success.
#include "assets/sounds/NamedClip.h"

namespace cb {

// Synthesises the kit's chimes and appends them to `into`.
void makeChimeSounds(NamedClips& into);

} // namespace cb
