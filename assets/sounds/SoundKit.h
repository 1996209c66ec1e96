#pragma once
// The game's sounds, synthesised by code at start: one clip per name the toys and menus ask
// for, so scenes fill their sound libraries by name and no sound files are needed.
#include <string>
#include <string_view>
#include <vector>

#include "assets/sounds/NamedClip.h"

namespace cb {

class SoundKit {
public:
    // Synthesises every clip (a few milliseconds in a release build).
    SoundKit();

    // The process's kit, made on first use; immutable afterwards, so any thread may read it.
    static const SoundKit& shared();

    // The clip of that exact (case-sensitive) name, or null when the kit has none.
    AudioClipPtr clip(std::string_view name) const;
    // Every name the kit holds, in the order they were made.
    std::vector<std::string> names() const;

private:
    NamedClips clips_;
};

} // namespace cb
