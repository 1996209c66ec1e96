#pragma once
// Moves a plain object (no rigid body) with the fingers that the filter lets through and
// plays a sliding sound while it travels. The object stays under the fingers: the screen
// offset a conversion leaves behind is carried into the next frame. Bind Select() and
// Deselect() to the object's TouchSelectable events; the sound plays only while selected,
// once for every `threshold` (squared world units) of travel, never over itself.
#include "platform/engine.h"
#include "platform/gestures/FingerFilter.h"
#include "platform/gestures/ScreenDepth.h"

class DragTranslate : public cb::Component {
public:
    cb::FingerFilter Use;
    cb::ScreenDepth ScreenDepth;
    bool TrackScreenPosition = true;
    float Dampening = -1; // negative: follows the fingers at once
    cb::Vec2 deltaDifference{0};
    cb::Vec3 remainingDelta{0};
    cb::Vec3 previous{0};
    bool useAudio = false;
    cb::Ref<cb::AudioSource> aSource;
    float threshold = 0.5f;
    bool slected = false;

    void Select() { slected = true; }
    void Deselect() { slected = false; }

    void onCreate() override;
    void onUpdate() override;

private:
    void SlidingSound();
    void Move();
    void Translate();
    void TrackedTranslate(cb::Vec2 screenPoint, cb::Vec2 movement);
};
