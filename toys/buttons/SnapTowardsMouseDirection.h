#pragma once
// A two-position lever or slider: pressed and dragged up or down by more than zDist, it jumps
// to its upper (max) or lower (min) local y and clicks once per jump.
#include "platform/engine.h"

class SnapTowardsMouseDirection : public cb::Component {
public:
    float max = 0.0f;   // local y of the upper position
    float min = 0.0f;   // local y of the lower position
    float zDist = 0.0f; // pointer travel, world units, before the lever jumps
    bool isPressing = false;
    cb::Vec3 offset{0};
    cb::Vec3 currentMousePosition{0};
    cb::Vec3 MouseStartPosition{0};

    void onPointerDown() override;
    void onPointerUp() override { isPressing = false; }
    void onUpdate() override;

private:
    // The pointer's world point at the lever's distance from the camera, turned by the
    // lever's world rotation; false without a main camera.
    bool rotatedPointer(cb::Vec3& r) const;
    void jumpTo(float y);
};
