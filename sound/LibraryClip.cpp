#include "sound/LibraryClip.h"

#include "platform/engine/audio/AudioSource.h"

const LibraryClip* findLibraryClip(const std::vector<LibraryClip>& clips, std::string_view name) {
    for (const LibraryClip& entry : clips)
        if (entry.name == name) return &entry;
    return nullptr;
}

void playLibraryOneShot(cb::AudioSource& source, const LibraryClip* entry, float volumeScale) {
    if (!entry || !entry->clip) return;
    source.setClip(entry->clip);
    source.playOneShot(entry->clip, volumeScale);
}

void playOnMainVoice(cb::AudioSource& source, const cb::AudioClipPtr& clip) {
    source.setClip(clip);
    source.play();
}
