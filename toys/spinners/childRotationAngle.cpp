/*
 * Applies the crank's angle to the gear directly during a drag, and its speed through the rigid
 * body on release.
 */
#include "toys/spinners/childRotationAngle.h"

namespace {
constexpr float kFlingShare = 0.1f;
}

void childRotationAngle::onCreate() { body_ = getComponent<cb::Rigidbody>(); }

void childRotationAngle::ChildRotation(cb::Vec3 rotationEuler) {
    const float z = InverseRotaionFound ? -rotationEuler.z : rotationEuler.z;
    transform().setLocalEulerAngles({transform().localEulerAngles().x, 0.0f, z});
}

void childRotationAngle::ChildGearRotation_Rb(cb::Vec3 angleVector) {
    if (!body_) return;
    // The crank passes its drag speed negated, so -90 becomes +9 rad/s for a plain gear and -9 for
    // a mirrored one.
    body_->addTorque(angleVector * (InverseRotaionFound ? kFlingShare : -kFlingShare), cb::ForceMode::VelocityChange);
}
