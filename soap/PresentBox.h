#pragma once
// The present container's gift box: a moment after it appears its lid pops off with a
// sound and a gold coin jumps out; the coin falls back into the box's opening, where the
// container's ControlledParticles sets off the homing coins.
#include "platform/engine.h"

class PresentBox : public cb::Component {
public:
    static constexpr double kOpenDelay = 0.7;

    // Set in scene data.
    cb::Ref<cb::Transform> lid;
    cb::Ref<cb::AudioSource> openSound;
    cb::Template coinTemplate; // a 2D body tagged "Coin"
    cb::Vec2 coinLaunch{0.15f, 5.0f}; // world units per second
    cb::Vec3 lidPop{-0.9f, 1.1f, 0};   // where the lid flies, from where it sits, in the box's space

    void onStart() override;

private:
    cb::Sequence Open();
};
