#pragma once
// A gear driven by the crank (RotateWithDrag): posed at the crank's angle about its local z
// axis while the crank is dragged, and flung with it on release; mirrored when it meshes
// so that it turns the other way.
#include "platform/engine.h"
#include "platform/engine/physics/Rigidbody.h"

class childRotationAngle : public cb::Component {
public:
    bool InverseRotaionFound = false; // turns opposite to the crank

    // Local angles (own x kept, y = 0, z = +-rotationEuler.z).
    void ChildRotation(cb::Vec3 rotationEuler);
    // Adds angleVector * 0.1 (mirrored gear) or * -0.1 to the gear body's angular velocity,
    // in world axes.
    void ChildGearRotation_Rb(cb::Vec3 angleVector);

    void onCreate() override;

private:
    cb::Ref<cb::Rigidbody> body_;
};
