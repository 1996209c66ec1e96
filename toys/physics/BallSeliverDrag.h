#pragma once
// Picks up the 3D rigid body under the finger (a silver ball) and drags it by the velocity
// servo of DragServo. Put it on the camera the scene is viewed through.
#include "toys/physics/DragServo.h"

class BallSeliverDrag : public DragServo<cb::Rigidbody> {
protected:
    // A ray from the camera through the pointer; the first collider hit, if its own object
    // carries a rigid body.
    cb::Rigidbody* pick() override;
};
