#pragma once
// Short struck and snapped sounds: pops, clicks, knocks, wood, metal and glass hits.
#include "assets/sounds/NamedClip.h"

namespace cb {

// Synthesises the kit's impact sounds and appends them to `into`.
void makeImpactSounds(NamedClips& into);

} // namespace cb
