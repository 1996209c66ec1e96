#pragma once
// The crank's press detector: a press whose ray (up to 1000 units) hits the object named
// "Crank" arms RotateWithDrag::IsMouseDown; any release of the primary pointer lowers it.
// Put it before the crank's RotateWithDrag in the scene so that the drag starts in the
// press frame.
#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"

class ClickCrankActive : public cb::Component {
public:
    static constexpr float kReach = 1000.0f;

    cb::Ray ray;
    cb::RaycastHit hit;

    void onUpdate() override;
};
