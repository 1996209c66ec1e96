#pragma once
// A gentle bob for interface elements: the element sways about its anchored position by
// `magnitude` * sin(frequency * t + offset * i), where t is the scaled game time and i the
// element's index among its parent's children, so siblings move as a travelling wave.
#include "platform/engine.h"
#include "platform/engine/ui/RectTransform.h"

class SinMove : public cb::Component {
public:
    cb::Vec2 magnitude{0};  // canvas units, per axis
    float frequency = 0.0f; // rad/s
    float offset = 0.0f;    // rad of phase per sibling index
    cb::Vec2 initialPos{0};
    cb::Ref<cb::ui::RectTransform> rt;

    // The anchored position at game time t.
    cb::Vec2 PositionAt(double t) const;

    void onCreate() override;
    void onUpdate() override;
};
