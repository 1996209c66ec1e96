#pragma once
// Sounds made of shaped noise: scraping, scrubbing, pouring, rattling, whirring, applause.
#include "assets/sounds/ClipRecipe.h"

namespace cb {

// Appends the recipes of the kit's texture sounds to `into`.
void addTextureSounds(ClipRecipes& into);

} // namespace cb
