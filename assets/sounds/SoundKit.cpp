#include "assets/sounds/SoundKit.h"

#include "assets/sounds/ChimeSounds.h"
#include "assets/sounds/ImpactSounds.h"
#include "assets/sounds/MusicLoop.h"
#include "assets/sounds/TextureSounds.h"

namespace cb {

SoundKit::SoundKit() {
    makeImpactSounds(clips_);
    makeTextureSounds(clips_);
    makeChimeSounds(clips_);
    clips_.push_back({"music", makeMusicLoop("music")});
}

const SoundKit& SoundKit::shared() {
    static const SoundKit kit;
    return kit;
}

AudioClipPtr SoundKit::clip(std::string_view name) const {
    for (const NamedClip& entry : clips_) {
        if (entry.name == name) return entry.clip;
    }
    return nullptr;
}

std::vector<std::string> SoundKit::names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const NamedClip& entry : clips_) names.push_back(entry.name);
    return names;
}

} // namespace cb
