#include "sound/LibraryClip.h"

#include "platform/engine/audio/AudioSource.h"
#include "sound/SoundVariation.h"

const LibraryClip* findLibraryClip(const std::vector<LibraryClip>& clips, std::string_view name) {
    for (const LibraryClip& entry : clips)
        if (entry.name == name) return &entry;
    return nullptr;
}

void playLibraryOneShot(cb::AudioSource& source, const LibraryClip* entry, float volumeScale, float pitch) {
    if (!entry || !entry->clip) return;
    source.setClip(entry->clip);
    source.playOneShot(entry->clip, volumeScale, pitch);
}

void playLibraryOneShotVaried(cb::AudioSource& source, const LibraryClip* entry, float volumeScale, cb::Random& random) {
    const SoundVariation variation = SoundVariation::draw(random);
    playLibraryOneShot(source, entry, volumeScale * variation.level, variation.pitch);
}

void playOnMainVoice(cb::AudioSource& source, const cb::AudioClipPtr& clip) {
    source.setClip(clip);
    source.play();
}
