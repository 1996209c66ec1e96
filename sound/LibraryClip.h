#pragma once
// One named clip of a sound library, and what both library classes do with such a list:
// look a name up and play the entry as an overlapping one-shot.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/AudioClip.h"

namespace cb {
class AudioSource;
class Random;
} // namespace cb

struct LibraryClip {
    std::string name;      // lookup key, compared exactly (case-sensitive, byte by byte)
    cb::AudioClipPtr clip; // may be empty
};

// The first entry whose name equals `name`, or nullptr. A linear scan: libraries hold a few
// dozen clips and are asked at touch rate, so an index would not pay for itself.
const LibraryClip* findLibraryClip(const std::vector<LibraryClip>& clips, std::string_view name);

// Makes the entry's clip the source's current clip and plays it once over whatever the
// source already plays, at `pitch` times its rate. An absent entry or an entry without a clip
// does nothing.
void playLibraryOneShot(cb::AudioSource& source, const LibraryClip* entry, float volumeScale, float pitch = 1.0f);

// playLibraryOneShot at a level and pitch drawn afresh (SoundVariation).
void playLibraryOneShotVaried(cb::AudioSource& source, const LibraryClip* entry, float volumeScale, cb::Random& random);

// Makes `clip` the source's current clip and starts it from the beginning on the main voice,
// replacing whatever the main voice played.
void playOnMainVoice(cb::AudioSource& source, const cb::AudioClipPtr& clip);
