#pragma once
// The brush's tip: in the physics steps while the finger is held (or, with mouseSingleClick,
// only in the frame it went down) it looks 5 units straight down its own axis and, over a
// nail ("nailPaint"), plays the brushing sound; the sound never stacks.
#include "platform/engine.h"
#include "toys/drawing/DragSoundGate.h"

class BrushTipPainter : public cb::Component {
public:
    static constexpr float kReach = 5.0f;

    bool mouseSingleClick = false;

    void onPhysicsStep() override;

private:
    DragSoundGate sound_;
};
