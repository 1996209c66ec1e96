#pragma once
// A short random jitter of the camera's local position, for knocks and blasts (the diamond
// press). Put it on the camera's object; Shake reaches the last one made. The jitter runs on
// real time, so it also ends while the game's time scale is 0, and the camera always comes
// back to its exact rest position. A Shake during a running one restarts the jitter around
// the same rest position, so the camera never drifts.
#include "platform/engine.h"

class CameraShake : public cb::Component {
public:
    // The last created shake component; empty when it is gone.
    static cb::Ref<CameraShake> instance;

    cb::Vec3 _originalPos{0.0f};
    float _timeAtCurrentFrame = 0;
    float _timeAtLastFrame = 0;
    float _fakeDelta = 0;

    // Jitters instance's object within `amount` units of its rest position for `duration`
    // seconds of real time. Without an instance it logs and does nothing.
    static void Shake(float duration, float amount);
    bool shaking() const { return shaking_; }

    void onCreate() override;
    void onUpdate() override;
    // A shake cut short (the camera switched off) puts the camera back at rest.
    void onDisable() override;

private:
    cb::Sequence shakeFor(float duration, float amount);
    cb::Vec3 insideUnitSphere();

    bool shaking_ = false;
};
