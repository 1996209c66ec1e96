#pragma once
// The soap game's cut sound: one of several prepared audio sources, picked at random for
// each cut, each with its own clip and settings from scene data.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"

class SoundsManager : public cb::Component {
public:
    std::vector<cb::Ref<cb::AudioSource>> soapSounds;

    // Plays the drawn source from its beginning unless it is still playing (then nothing).
    void PlaySoapSound();
};
