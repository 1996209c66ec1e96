#include "toys/buttons/ClipTakes.h"

#include <algorithm>
#include <cmath>

void ClipTakes::vary(std::vector<LibraryClip>& clips, std::string_view name) {
    auto entry = std::find_if(clips.begin(), clips.end(), [&](const LibraryClip& c) { return c.name == name; });
    if (entry == clips.end() || !entry->clip || takesPerClip < 1) return;
    Takes& takes = takesOf(entry->clip);
    int pick = world().random().range(0, int(takes.takes.size()));
    if (pick == takes.last && takes.takes.size() > 1) pick = (pick + 1) % int(takes.takes.size());
    takes.last = pick;
    entry->clip = takes.takes[size_t(pick)];
}

ClipTakes::Takes& ClipTakes::takesOf(const cb::AudioClipPtr& clip) {
    for (Takes& t : takes_)
        if (t.recording == clip || std::find(t.takes.begin(), t.takes.end(), clip) != t.takes.end()) return t;
    Takes& made = takes_.emplace_back();
    made.recording = clip;
    for (int i = 0; i < takesPerClip; ++i) made.takes.push_back(makeTake(*clip, i));
    return made;
}

// Take i of n sits at i / (n - 1) along the spread: pitch from 1 - spread to 1 + spread
// (a clip played at a higher sample rate is resampled up), level shuffled against it so
// that the high takes are not all the loud ones.
cb::AudioClipPtr ClipTakes::makeTake(const cb::AudioClip& recording, int index) const {
    const float t = takesPerClip > 1 ? float(index) / float(takesPerClip - 1) : 0.5f;
    const float pitch = 1.0f + pitchSpread * (2.0f * t - 1.0f);
    const float level = 1.0f - levelSpread * float((index * 3) % std::max(takesPerClip, 1)) / float(std::max(takesPerClip - 1, 1));
    auto take = std::make_shared<cb::AudioClip>(recording);
    take->sampleRate = std::max(1, int(std::lround(float(recording.sampleRate) * pitch)));
    for (float& s : take->samples) s *= std::clamp(level, 0.0f, 1.0f);
    return take;
}
