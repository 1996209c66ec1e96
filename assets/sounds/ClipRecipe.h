#pragma once
// A kit sound as the name scenes ask for it by and the code that synthesises it, run the
// first time the sound is asked for.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/resources/AudioClip.h"

namespace cb {

struct ClipRecipe {
    std::string name;
    std::function<AudioClipPtr()> make;
};

using ClipRecipes = std::vector<ClipRecipe>;

} // namespace cb
