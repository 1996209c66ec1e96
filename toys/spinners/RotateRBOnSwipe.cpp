/*
 * Converts swipe events into spin on a body locked to one rotation axis. The four handlers reduce
 * to a horizontal and a vertical routine with a sign; X and Y bodies take the same torque from
 * both, while Z bodies also look at which side of the centre the swipe began. onUpdate pins the
 * body and feeds its speed to the sound, even while swipes are disabled.
 */
#include "toys/spinners/RotateRBOnSwipe.h"

#include <glm/geometric.hpp>

#include "input/ScreenCast.h"
#include "toys/spinners/SpinnerSound.h"

using Constraints = cb::RigidbodyConstraints;

void RotateRBOnSwipe::onCreate() {
    if (!RB) {
        cb::logLine("RotateRBOnSwipe on \"" + gameObject().name() + "\" has no RB");
        return;
    }
    switch (rotateAlong) {
    case RotateAlong::X: RB->setConstraints(Constraints::FreezeRotationY | Constraints::FreezeRotationZ); break;
    case RotateAlong::Y: RB->setConstraints(Constraints::FreezeRotationX | Constraints::FreezeRotationZ); break;
    case RotateAlong::Z: RB->setConstraints(Constraints::FreezeRotationX | Constraints::FreezeRotationY); break;
    }
    // Combined with the rotation locks set above, which a plain FreezePosition would replace.
    RB->setConstraints(RB->constraints() | Constraints::FreezePosition);
    if (const cb::Camera* camera = cb::Camera::main(world()))
        dist = glm::distance(camera->transform().position(), RB->transform().position());
    RB->setMaxAngularVelocity(kMaxAngularVelocity);
}

void RotateRBOnSwipe::onUpdate() {
    if (!RB) return;
    RB->transform().setPosition(kPinPoint);
    SpinnerSound::Follow(glm::length(RB->angularVelocity()), false);
}

void RotateRBOnSwipe::OnLeftSwipe(const cb::Finger& finger) { horizontalSwipe(finger, 1.0f); }
void RotateRBOnSwipe::OnRightSwipe(const cb::Finger& finger) { horizontalSwipe(finger, -1.0f); }
void RotateRBOnSwipe::OnUpSwipe(const cb::Finger& finger) { verticalSwipe(finger, 1.0f); }
void RotateRBOnSwipe::OnDownSwipe(const cb::Finger& finger) { verticalSwipe(finger, -1.0f); }

bool RotateRBOnSwipe::swipeStart(const cb::Finger& finger, cb::Vec3& worldPoint) const {
    // dist serves as the screen point's depth, placing the start about as far from the camera as
    // the body.
    return cb::ScreenCast::toWorldPoint(world(), cb::Vec3(finger.startScreenPosition, dist), worldPoint);
}

// Reads RB unchecked; both callers return early when it is unset.
cb::Vec3 RotateRBOnSwipe::axisTorque(float sign) const {
    const cb::Transform& body = RB->transform();
    return (rotateAlong == RotateAlong::X ? body.right() : body.up()) * (force * sign);
}

void RotateRBOnSwipe::horizontalSwipe(const cb::Finger& finger, float sign) {
    if (!IsTouchToFidget || !RB) return;
    if (rotateAlong != RotateAlong::Z) {
        RB->addRelativeTorque(axisTorque(sign), cb::ForceMode::VelocityChange);
        return;
    }
    cb::Vec3 start;
    if (!swipeStart(finger, start)) return;
    // With force 5, a left swipe starting above the centre adds -5 and one starting below adds +5;
    // a right swipe reverses both. A start level with the centre counts as below.
    const float turn = start.y > RB->transform().position().y ? -force : force;
    RB->addTorque({0, 0, turn * sign}, cb::ForceMode::VelocityChange);
}

void RotateRBOnSwipe::verticalSwipe(const cb::Finger& finger, float sign) {
    if (!IsTouchToFidget || !RB) return;
    if (rotateAlong != RotateAlong::Z) {
        RB->addRelativeTorque(axisTorque(sign), cb::ForceMode::VelocityChange);
        return;
    }
    cb::Vec3 start;
    if (!swipeStart(finger, start)) return;
    // With force 5, an up swipe starting right of the centre adds +5 and one starting left adds
    // -5. A start exactly at the centre's x counts as left.
    const float turn = start.x > RB->transform().position().x ? force : -force;
    RB->addRelativeTorque({0, 0, turn * sign}, cb::ForceMode::VelocityChange);
}
