#pragma once
// The spinner's stop control: a press on this object's collider halts the spinner's body
// (linear and angular velocity to zero); its whirr stops at the spinner's next physics step.
#include "platform/engine.h"

class Spinner : public cb::Component {
public:
    cb::Ref<cb::GameObject> SPINNER; // the object whose 3D rigid body is stopped

    void onPointerDown() override;
};
