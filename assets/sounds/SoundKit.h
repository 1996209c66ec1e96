#pragma once
// The game's sounds, synthesised by code: one clip per name the toys and menus ask for, so
// scenes fill their sound libraries by name and no sound files are needed. A clip is
// synthesised the first time it is asked for (when a scene that names it is built, never
// when it plays) and kept for the rest of the process, so a scene pays only for its own
// sounds and the second scene that asks for one pays nothing.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sounds/ClipRecipe.h"

namespace cb {

class SoundKit {
public:
    // Lists every clip; synthesises none.
    SoundKit();

    // The process's kit, made on first use. Any thread may ask it for clips.
    static const SoundKit& shared();

    // The clip of that exact (case-sensitive) name, synthesised now if it is the first time,
    // or null when the kit has none.
    AudioClipPtr clip(std::string_view name) const;
    // Every name the kit holds, in a fixed order; synthesises nothing.
    std::vector<std::string> names() const;

private:
    struct Entry {
        ClipRecipe recipe;
        AudioClipPtr clip; // once made
    };

    mutable std::mutex mutex_;
    mutable std::vector<Entry> entries_;
};

} // namespace cb
