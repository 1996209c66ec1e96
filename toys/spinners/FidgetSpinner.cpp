/*
 * Turns a press and a release on the spinner into one fixed push on its rigid body. onUpdate pairs
 * the two ray hits, SwipeDirectionCalculate picks the sign from their x positions, and the physics
 * step pins the body and passes its speed to the sound. Without a Rigidbody, swipes and pinning do
 * nothing.
 */
#include "toys/spinners/FidgetSpinner.h"

#include <glm/geometric.hpp>

#include "input/HitFilter.h"
#include "input/ScreenCast.h"
#include "platform/engine/render/MeshRenderer.h"
#include "toys/spinners/SpinnerSound.h"

void FidgetSpinner::onCreate() {
    RB = getComponent<cb::Rigidbody>();
    if (!RB) {
        cb::logLine("FidgetSpinner on \"" + gameObject().name() + "\" has no Rigidbody");
        return;
    }
    RB->setMaxAngularVelocity(kMaxAngularVelocity);
}

bool FidgetSpinner::pointerOnSpinner(cb::Vec3& point) {
    hit = {};
    if (!cb::ScreenCast::raycast(world(), world().input().pointerScreenPoint(), ray, hit)) return false;
    if (!cb::HitFilter::nameIs(hit, "FidgerSpinner")) return false;
    point = ray.getPoint(hit.distance);
    return true;
}

void FidgetSpinner::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerPressedThisFrame()) pressOnSpinner_ = pointerOnSpinner(screenPos);
    if (input.pointerReleasedThisFrame()) {
        // The release ray is cast only if the press hit, so screenPos belongs to this gesture.
        const bool swiped = pressOnSpinner_ && pointerOnSpinner(mouseClickUpPos);
        pressOnSpinner_ = false;
        if (swiped) SwipeDirectionCalculate(mouseClickUpPos);
    }
}

void FidgetSpinner::SwipeDirectionCalculate(cb::Vec3 finalPos) {
    if (!RB) return;
    cb::Vec3 v = cb::Vec3(0, 0, 1) * moveSpeed;
    // With moveSpeed 1, a press at x = 0.2 released at x = -0.1 adds -1; equal x values add +1.
    if (finalPos.x < screenPos.x) v = -v;
    RB->addRelativeTorque(v, cb::ForceMode::VelocityChange);
}

void FidgetSpinner::onPhysicsStep() {
    if (!RB) return;
    // Resets only the position, so the spin is untouched.
    RB->transform().setPosition(kPinPoint);
    SpinnerSound::Follow(glm::length(RB->angularVelocity()), true);
}

void FidgetSpinner::ChangeColor(int id) {
    if (id < 0 || id >= int(colorlist.size())) {
        cb::logLine("FidgetSpinner has no colour " + std::to_string(id) + " (" + std::to_string(colorlist.size()) +
                    " in colorlist)");
        return;
    }
    if (auto* renderer = getComponent<cb::MeshRenderer>()) renderer->material().setColor(colorlist[size_t(id)]);
}
