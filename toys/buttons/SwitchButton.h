#pragma once
// A rocker switch with two press zones, "Up" and "Down": a press on one zone tips the switch
// towards it in 0.15 seconds, clicks, and leaves only the other zone pressable. Each switch
// answers presses on its own two zones only, so any number of them share a scene.
#include "platform/engine.h"
#include "platform/engine/physics/Collider.h"

class SwitchButton : public cb::Component {
public:
    static constexpr double kTipSeconds = 0.15;

    float maxRotation = 15.0f;     // degrees from the rest angle to either side
    cb::Ref<cb::Collider> Up;      // the zone named "Up"
    cb::Ref<cb::Collider> Down;    // the zone named "Down"
    cb::Vec3 Axis{1, 0, 0};        // axis of the tilt, in local Euler-angle space
    float initialValue = 0.0f;     // rest angle about Axis, degrees
    cb::Ray ray;                   // scratch values of the last cast
    cb::RaycastHit hit;

    void onUpdate() override;

private:
    // Disables the pressed zone, tips the switch to `degrees` about Axis, enables `other`.
    void tip(cb::Collider& pressed, float degrees, const cb::Ref<cb::Collider>& other);
};
