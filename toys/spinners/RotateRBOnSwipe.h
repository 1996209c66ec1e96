#pragma once
// A body held at the spinner's pin point that turns about one axis when the player swipes:
// each swipe the scene's detectors report adds `force` rad/s, and the body coasts down
// under its own damping, whirring while it turns (SpinnerSound, without a pulse).
//
//   rotateAlong  left swipe                right swipe   up swipe                down swipe
//   X            +force about right         -force        +force about right      -force
//   Y            +force about up            -force        +force about up         -force
//   Z            start above the body's     mirrored      start right of the      mirrored
//                centre: (0, 0, -force),                  body's centre: +force
//                else (0, 0, +force), world               about own z, else -force
//
// The right and the down swipe mirror the left and the up swipe; swipes stay enabled while
// IsTouchToFidget is set.
#include <cstdint>

#include "platform/engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/gestures/Finger.h"

class RotateRBOnSwipe : public cb::Component {
public:
    enum class RotateAlong : int32_t { X = 0, Y = 1, Z = 2 };

    static constexpr float kMaxAngularVelocity = 50.0f;
    static constexpr cb::Vec3 kPinPoint{0.0f, 4.12f, 4.36f};

    cb::Ref<cb::Rigidbody> RB;
    float force = 0.0f; // rad/s per swipe
    float dist = 0.0f;  // camera to body, measured at creation: the depth of a swipe's start
    RotateAlong rotateAlong = RotateAlong::X;
    bool IsTouchToFidget = true; // swipes enabled

    void OnLeftSwipe(const cb::Finger& finger);
    void OnRightSwipe(const cb::Finger& finger);
    void OnUpSwipe(const cb::Finger& finger);
    void OnDownSwipe(const cb::Finger& finger);

    void onCreate() override;
    void onUpdate() override;

private:
    // sign +1: left swipe, -1: right swipe.
    void horizontalSwipe(const cb::Finger& finger, float sign);
    // sign +1: up swipe, -1: down swipe.
    void verticalSwipe(const cb::Finger& finger, float sign);
    // The torque of an X or Y body, in its own axes; the same for either swipe direction.
    cb::Vec3 axisTorque(float sign) const;
    bool swipeStart(const cb::Finger& finger, cb::Vec3& worldPoint) const;
};
