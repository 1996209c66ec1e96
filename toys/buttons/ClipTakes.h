#pragma once
// A few takes of each clip of the sound library on the same object, every one a little higher
// or lower and louder or softer than the recording, within SoundVariation's spreads: the
// variation of one-shots, for the clips a toy plays on the library's main voice. Before a toy plays a clip it puts a random
// take into the library's entry of that name, so a row of presses never sounds like one
// sample looped. Takes are made the first time a name is asked for and keep the clip's name.
// Main thread only.
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "sound/LibraryClip.h"
#include "sound/SoundVariation.h"

class ClipTakes : public cb::Component {
public:
    int takesPerClip = 5;
    float pitchSpread = SoundVariation::kPitchSpread; // the highest take plays this fraction above the recording
    float levelSpread = SoundVariation::kLevelSpread; // the softest take plays this fraction below it

    // Puts a take of the entry named `name` into `clips`, never the same take twice running.
    // An absent entry or one without a clip is left alone.
    void vary(std::vector<LibraryClip>& clips, std::string_view name);

private:
    struct Takes {
        cb::AudioClipPtr recording;
        std::vector<cb::AudioClipPtr> takes;
        int last = -1;
    };

    Takes& takesOf(const cb::AudioClipPtr& recording);
    cb::AudioClipPtr makeTake(const cb::AudioClip& recording, int index) const;

    std::vector<Takes> takes_;
};
