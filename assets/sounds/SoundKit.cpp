#include "assets/sounds/SoundKit.h"

#include "assets/sounds/ChimeSounds.h"
#include "assets/sounds/ImpactSounds.h"
#include "assets/sounds/MusicLoop.h"
#include "assets/sounds/TextureSounds.h"

namespace cb {

SoundKit::SoundKit() {
    ClipRecipes recipes;
    addImpactSounds(recipes);
    addTextureSounds(recipes);
    addChimeSounds(recipes);
    // Eight seconds of stereo: by far the longest to make, and wanted only by the settings overlay.
    recipes.push_back({"music", [] { return makeMusicLoop("music"); }});
    entries_.reserve(recipes.size());
    for (ClipRecipe& recipe : recipes) entries_.push_back({std::move(recipe), nullptr});
}

const SoundKit& SoundKit::shared() {
    static const SoundKit kit;
    return kit;
}

AudioClipPtr SoundKit::clip(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (Entry& entry : entries_) {
        if (entry.recipe.name != name) continue;
        if (!entry.clip) entry.clip = entry.recipe.make();
        return entry.clip;
    }
    return nullptr;
}

std::vector<std::string> SoundKit::names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.recipe.name);
    return names;
}

} // namespace cb
