#pragma once
// A slider that sets the volume of one audio source: the one on its own object, or, when its
// object carries none, the settings overlay's music (the music the player hears). The slider
// shows that volume when it starts.
#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"

class MusicVolumePlayer : public cb::Component {
public:
    // Taken when the component starts.
    cb::Ref<cb::AudioSource> adSource;

    // Bound to the slider's value change; the slider's range is expected to be 0 to 1.
    void OnValuechangeSetSoundVolume();

    void onStart() override;
};
