#pragma once
// Makes a silver ball that runs into this object (an obstacle, or another ball) sound its
// own click: the ball's audio source starts again from the top. Silent while the sound
// switch is off.
#include "platform/engine.h"

class SilverBallHitTrigger : public cb::Component {
public:
    void onCollisionEnter(const cb::Collision& collision) override;
};
