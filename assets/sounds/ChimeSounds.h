#pragma once
// Bright tuned sounds: pings, sparkles, coins and the little fanfares of success.
#include "assets/sounds/ClipRecipe.h"

namespace cb {

// Appends the recipes of the kit's chimes to `into`.
void addChimeSounds(ClipRecipes& into);

} // namespace cb
