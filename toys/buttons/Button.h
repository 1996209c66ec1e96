#pragma once
// A push button that travels in along one of its own axes, or squashes flat, while pressed
// and springs back when the press is released (wherever the pointer is then).
#include "platform/engine.h"

namespace PlimsaNew {

class Button : public cb::Component {
public:
    enum class Axis { Up = 0, Right = 1, Forward = 2, ScaleY = 3 };

    static constexpr double kTravelSeconds = 0.05;

    Axis SnapTowards = Axis::Up;
    cb::Vec3 Orignal{0};             // local rest position, taken when the button starts
    float snap = 0.0f;               // travel of a press in the axis modes, world units
    float buttonScalYPress = 0.19f;  // local y scale while pressed (ScaleY)
    float buttonScalYrealise = 1.00702f; // local y scale after release (ScaleY)

    void onStart() override { takeRestPosition(); }
    void onPointerDown() override;
    void onPointerUp() override;

private:
    void takeRestPosition();
    cb::Vec3 travelDirection() const;

    bool restTaken_ = false;
};

} // namespace PlimsaNew
