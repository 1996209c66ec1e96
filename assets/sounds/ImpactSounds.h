#pragma once
// Short struck and snapped sounds: pops, clicks, knocks, wood, metal and glass hits.
#include "assets/sounds/ClipRecipe.h"

namespace cb {

// Appends the recipes of the kit's impact sounds to `into`.
void addImpactSounds(ClipRecipes& into);

} // namespace cb
