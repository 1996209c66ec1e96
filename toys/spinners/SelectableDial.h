#pragma once
// A handle turned by a circular finger motion: while the touch-gesture selectable on the
// same object is held, the dial follows its finger around its up axis (after the base
// `Tilt`), ticks and pulses for every whole degree turned, and raises the enter and exit
// events of the angle ranges in `Triggers`. `Angle` accumulates for the whole scene and
// may be written from outside (Nut couples two dials through it).
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Event.h"
#include "platform/gestures/TouchSelectable.h"

class SelectableDial : public cb::Component {
public:
    struct Trigger {
        float Angle = 0; // centre of the range, degrees
        float Arc = 0;   // width of the range, degrees
        bool Inside = false;
        cb::ui::Event<> onEnter;
        cb::ui::Event<> onExit;
    };

    cb::Ref<cb::Camera> Camera; // empty: the main camera
    cb::Vec3 Tilt{0};           // base local rotation, degrees
    float Angle = 0;            // the turn, degrees
    bool Clamp = false;
    float ClampMin = 0, ClampMax = 0;
    std::vector<Trigger> Triggers;
    cb::Vec3 oldPoint{0};
    bool oldPointSet = false;
    cb::Ref<cb::AudioSource> sound; // the tick
    bool useAudio = true;
    int prevAngle = 0; // whole degrees at the last tick

    // Angle truncated towards zero to whole degrees (saturating far out of range).
    static int WholeDegrees(float angle);
    bool Contains(const Trigger& trigger) const;

    void onCreate() override;
    void onUpdate() override;

private:
    void followFinger(const cb::Finger& finger, cb::Vec3 axis);
    bool fingerPoint(const cb::Finger& finger, cb::Vec3 axis, cb::Vec3& point) const;
    void tick();
    void fireTriggers();

    cb::Ref<cb::TouchSelectable> selectable_;
};
