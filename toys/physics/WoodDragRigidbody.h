#pragma once
// The 2D twin of BallSeliverDrag, for wooden pieces on 2D bodies: a press finds the 2D
// collider under the finger (through the main camera, on the plane z = 0) and drags its
// body by the velocity servo of DragServo, in x and y. On the camera the scene is viewed
// through.
#include "toys/physics/DragServo.h"

class WoodDragRigidbody : public DragServo<cb::Rigidbody2D> {
protected:
    cb::Rigidbody2D* pick() override;
};
