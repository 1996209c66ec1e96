#pragma once
// The fidget cube: shows its second child at start, and plays its spinning-ball sound when
// the scene asks (PlaySpinningBallSound is bound to a control in scene data).
#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"

class FidgetCube : public cb::Component {
public:
    cb::Ref<cb::AudioSource> spiningBall;

    void onStart() override;
    // Plays spiningBall from its beginning unless it already plays or the settings panel's
    // "Sound" preference turned sound off.
    void PlaySpinningBallSound();
};
