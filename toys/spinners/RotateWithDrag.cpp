/*
 * Turns pointer movement around the wheel's centre into a wheel angle and, on letting go, into
 * spin. An update tries press, drag and release in that order, so one frame can pass through
 * several stages. The press fixes the centre and offset that drag relies on, and followDragSpeed
 * keeps a smoothed speed for release to convert.
 */
#include "toys/spinners/RotateWithDrag.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/gestures/Dampening.h"
#include "sound/SoundManager.h"
#include "toys/spinners/SpinnerSound.h"
#include "toys/spinners/childRotationAngle.h"

bool RotateWithDrag::IsMouseDown = false;
CB_PROCESS_VALUES_RESET(RotateWithDrag, [] { RotateWithDrag::IsMouseDown = false; });

namespace {
// The shortest signed turn from one angle to another, in (-180, 180] degrees.
float shortestTurn(float from, float to) {
    // fmod leaves a value between -360 and 360, and one correction finishes the job: 179 to -179
    // gives -358, then 2, so crossing the atan2 seam reads as a small turn.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
} // namespace

void RotateWithDrag::onCreate() {
    IsMouseDown = false; // a press left over from another scene must not arm this crank
    myCam = cb::Camera::main(world());
    RB = getComponent<cb::Rigidbody>();
    // Without a body, dragging still poses the wheel and gears, but the wheel gets no fling and no
    // whirr.
    if (!RB) {
        cb::logLine("RotateWithDrag on \"" + gameObject().name() + "\" has no Rigidbody");
        return;
    }
    if (com) RB->setCenterOfMass(com->transform().localPosition());
}

void RotateWithDrag::ChildGearRotation(cb::Vec3 angleVector) {
    for (const cb::Ref<::childRotationAngle>& gear : childRotationAngle)
        if (gear) gear->ChildRotation(angleVector);
}

void RotateWithDrag::ChildGearRotationRb(cb::Vec3 angleVector) {
    for (const cb::Ref<::childRotationAngle>& gear : childRotationAngle)
        if (gear) gear->ChildGearRotation_Rb(angleVector);
}

float RotateWithDrag::pointerAngle(cb::Vec2 p) const {
    return std::atan2(p.y - screenPos.y, p.x - screenPos.x) * kRadToDeg;
}

void RotateWithDrag::onUpdate() {
    const cb::Input& input = world().input();
    const cb::Vec2 p = input.pointerPosition();
    // The drag also starts a frame late if the detector ran after this component.
    if (IsMouseDown && !dragging_ && (input.pointerPressedThisFrame() || input.pointerHeld())) press(p);
    if (dragging_ && IsMouseDown && input.pointerHeld()) drag(p);
    if (dragging_ && input.pointerReleasedThisFrame()) release(p);
    if (RB) SpinnerSound::Follow(glm::length(RB->angularVelocity()), true);
}

void RotateWithDrag::press(cb::Vec2 p) {
    if (!myCam) myCam = cb::Camera::main(world());
    if (!myCam) return;
    // Must come before the pointerAngle calls below, which measure around screenPos.
    screenPos = myCam->worldToScreenPoint(transform().position());
    const cb::Vec3 r = transform().right();
    // With the wheel at 30 degrees and the pointer at 100 the offset is -70, so moving the pointer
    // to 110 poses the wheel at 40.
    angleOffset = std::atan2(r.y, r.x) * kRadToDeg - pointerAngle(p);
    if (SoundManager* library = SoundManager::Instance.get()) library->StopAudio();
    if (RB) {
        RB->setVelocity(cb::Vec3(0));
        RB->setAngularVelocity(cb::Vec3(0));
    }
    dragging_ = true;
    lastPointerAngle_ = pointerAngle(p);
    dragSpeed_ = 0;
}

void RotateWithDrag::drag(cb::Vec2 p) {
    const float a = pointerAngle(p);
    followDragSpeed(a);
    const cb::Vec3 pose(0, 0, a + angleOffset);
    transform().setEulerAngles(pose);
    ChildGearRotation(pose);
}

void RotateWithDrag::followDragSpeed(float angle) {
    const float dt = float(world().time().deltaTime);
    // A frame with no elapsed time would divide by zero. The angle is still remembered below, so a
    // turn made meanwhile does not count as speed later.
    if (dt > 0) {
        const float speed = shortestTurn(lastPointerAngle_, angle) / dt;
        dragSpeed_ += (speed - dragSpeed_) * cb::dampenFactor(kDragSpeedDampening, dt);
    }
    lastPointerAngle_ = angle;
}

// Feeding in a zero turn would pull the smoothed speed towards zero and weaken the fling.
void RotateWithDrag::release(cb::Vec2 p) {
    // A release where the last move ended tells nothing new about the drag's speed.
    if (shortestTurn(lastPointerAngle_, pointerAngle(p)) != 0.0f) followDragSpeed(pointerAngle(p));
    dragging_ = false;
    const float fling = dragSpeed_ * kFlingPerDegreePerSecond;
    if (RB) RB->addTorque({0, 0, fling}, cb::ForceMode::VelocityChange);
    // The minus sign cancels the one in ChildGearRotation_Rb: at 90 degrees per second a plain
    // gear gets -90 * -0.1 = 9 rad/s, like the wheel.
    ChildGearRotationRb({-0.0f, -0.0f, -dragSpeed_});
}
