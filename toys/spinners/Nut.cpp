/*
 * Couples two handles and four parts through angle differences. OnSelect picks the held handle and
 * its starting angle, OnAngleChange passes on each change since the previous call, and a pointer
 * release ends the coupling.
 */
#include "toys/spinners/Nut.h"

#include "input/HitFilter.h"
#include "input/ScreenCast.h"

void Nut::onUpdate() {
    if (world().input().pointerReleasedThisFrame()) selected = false;
}

void Nut::OnSelect(const cb::Finger& finger) {
    cb::Ray ray;
    cb::RaycastHit hit;
    if (!cb::ScreenCast::raycast(world(), cb::Vec3(finger.startScreenPosition, 0), ray, hit)) return;
    if (cb::HitFilter::tagIs(hit, "Left"))
        isLeft = true;
    else if (cb::HitFilter::tagIs(hit, "Right"))
        isLeft = false;
    else
        return;
    SelectableDial* handle = active();
    if (!handle) {
        cb::logLine(std::string("Nut has no ") + (isLeft ? "left" : "right") + " handle");
        return;
    }
    selected = true;
    // Starting from the current angle keeps the first step from including earlier turns.
    prevAngle = handle->Angle;
}

void Nut::OnAngleChange() {
    if (!selected) return;
    SelectableDial* handle = active();
    if (!handle) return;
    angle = handle->Angle - prevAngle;
    prevAngle = handle->Angle;
    if (SelectableDial* counter = other()) counter->Angle -= angle;
    // With offset 1, turning the right handle by 10 moves the left by -10 and gives r = -10, the
    // left handle's change.
    const float r = isLeft ? offset * angle : -offset * angle;
    turn(s1, {0, 0, 1}, r);
    turn(s2, {0, 1, 0}, r);
    turn(s3, {0, 0, 1}, r);
    turn(s4, {0, 1, 0}, r);
}

void Nut::turn(const cb::Ref<cb::GameObject>& part, cb::Vec3 localAxis, float degrees) {
    if (part) part->transform().rotate(localAxis, degrees, cb::Space::Self);
}
