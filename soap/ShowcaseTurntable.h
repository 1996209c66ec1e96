#pragma once
// Turns its object steadily about its own up axis, with a gentle bob: the shop's showcase
// stand, so the shown knife catches the light from every side.
#include "platform/engine.h"

class ShowcaseTurntable : public cb::Component {
public:
    float degreesPerSecond = 40.0f;
    float bobHeight = 0.06f; // world units
    float bobSeconds = 3.0f; // one bob up and down

    void onStart() override;
    void onUpdate() override;

private:
    cb::Vec3 restPosition_{0};
    double age_ = 0;
};
