#pragma once
// A change the main thread asks of the mixer's render side, carried through its command queue.
#include <cstdint>

#include "platform/engine/resources/AudioClip.h"

namespace cb {

struct MixerCommand {
    enum class Kind : uint8_t {
        OpenSource,
        CloseSource,
        Play,
        Stop,
        Pause,
        SetLoop,
        SetVolume,
        SetEnabled,
        PlayOneShot,
        SetMasterVolume,
    };

    Kind kind = Kind::Stop;
    int source = -1;
    uint32_t generation = 0; // the main voice's play count after this command
    AudioClipPtr clip{};
    float value = 0.0f; // volume, volume scale or master volume
    float pitch = 1.0f; // a one-shot's playback rate
    bool flag = false;  // loop or enabled
};

} // namespace cb
