#pragma once
// Sounds made of shaped noise: scraping, scrubbing, pouring, rattling, whirring, applause.
#include "assets/sounds/NamedClip.h"

namespace cb {

// Synthesises the kit's texture sounds and appends them to `into`.
void makeTextureSounds(NamedClips& into);

} // namespace cb
