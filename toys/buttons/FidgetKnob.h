#pragma once
// A knob that replays, from their beginning, the tweens of id "1" set up on its object each
// time it is pressed, with a shake.
#include "platform/engine.h"

class FidgetKnob : public cb::Component {
public:
    void onPointerDown() override;
};
