#pragma once
// The fidget spinner: a swipe across it (press and release both on the spinner) adds a
// fixed spin about its local forward axis, positive when the release lies at or right of
// the press in world x, negative when left of it; the body then coasts under its own
// damping, never faster than 50 rad/s. It is pinned in front of the camera, whirrs while it
// turns (see SpinnerSound) and takes its colour from the colour buttons.
//
// A release is compared only with the press of the same gesture: when that press missed
// the spinner, the release adds nothing (the last successful press point stays stored).
#include <vector>

#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/Rigidbody.h"

class FidgetSpinner : public cb::Component {
public:
    static constexpr float kMaxAngularVelocity = 50.0f; // rad/s, the toy's ceiling
    static constexpr cb::Vec3 kPinPoint{0.0f, 4.12f, 4.36f};

    cb::Vec3 screenPos{0};       // where the last press ray met the spinner
    cb::Vec3 mouseClickUpPos{0}; // where the last release ray met the spinner
    cb::Ref<cb::Rigidbody> RB;
    std::vector<cb::Color> colorlist;
    cb::Ray ray;
    cb::RaycastHit hit;
    float moveSpeed = 1.0f; // rad/s added by one swipe

    void SwipeDirectionCalculate(cb::Vec3 finalPos);
    void ChangeColor(int id);

    void onCreate() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    // Casts from the main camera through the pointer; true with the hit point when the ray
    // meets the object named "FidgerSpinner".
    bool pointerOnSpinner(cb::Vec3& point);

    bool pressOnSpinner_ = false; // the gesture under way began on the spinner
};
