/*
 * Keeps a recipe for each kit sound and synthesises the clip when it is first wanted. clip() makes
 * it under the entry's call_once, so threads asking for the same sound wait for one synthesis.
 * makeAhead() runs that same path on a worker, and clipIfMade() looks at the `made` flag without
 * waiting.
 */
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
    for (ClipRecipe& recipe : recipes) {
        entries_.push_back(std::make_unique<Entry>());
        entries_.back()->recipe = std::move(recipe);
    }
}

SoundKit::~SoundKit() {
    // clip() does not take this mutex, so workers can finish while it is held. Joining here
    // ensures that they are done before the entries they use are destroyed.
    const std::lock_guard lock(workersMutex_);
    workers_.clear(); // joins
}

const SoundKit& SoundKit::shared() {
    static const SoundKit kit;
    return kit;
}

SoundKit::Entry* SoundKit::find(std::string_view name) const {
    for (const std::unique_ptr<Entry>& entry : entries_)
        if (entry->recipe.name == name) return entry.get();
    return nullptr;
}

AudioClipPtr SoundKit::clip(std::string_view name) const {
    Entry* entry = find(name);
    if (!entry) return nullptr;
    std::call_once(entry->once, [entry] {
        entry->clip = entry->recipe.make();
        // Set after `clip` is written; the release pairs with the acquire in clipIfMade(), which
        // may then read `clip` outside the call_once.
        entry->made.store(true, std::memory_order_release);
    });
    return entry->clip;
}

AudioClipPtr SoundKit::clipIfMade(std::string_view name) const {
    const Entry* entry = find(name);
    return entry && entry->made.load(std::memory_order_acquire) ? entry->clip : nullptr;
}

void SoundKit::makeAhead(std::string_view name) const {
    Entry* entry = find(name);
    if (!entry || entry->made.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(workersMutex_);
    // Checked under the mutex, so two callers cannot both start a worker for one sound.
    if (entry->ahead) return;
    entry->ahead = true;
    // The worker gets its own copy of the name, as the caller's string_view may not outlive this
    // call.
    workers_.emplace_back([this, name = entry->recipe.name] { clip(name); });
}

std::vector<std::string> SoundKit::names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const std::unique_ptr<Entry>& entry : entries_) names.push_back(entry->recipe.name);
    return names;
}

} // namespace cb
