#pragma once
// The crank: while a drag that began on it (ClickCrankActive arms IsMouseDown) is held,
// the wheel follows the pointer around its centre, starting from its own angle so that it
// does not jump, and poses its driven gears at the same angle (mirrored where they mesh).
// Letting go of that drag flings the wheel and the gears into free spin with the drag's
// own speed: 0.1 rad/s for every degree per second the pointer was turning (a drag at 90
// degrees per second gains 9 rad/s); a release that ends no crank drag flings nothing.
// While the wheel spins it whirrs (SpinnerSound).
#include <vector>

#include "platform/engine.h"
#include "platform/engine/physics/Rigidbody.h"

class childRotationAngle;

class RotateWithDrag : public cb::Component {
public:
    static constexpr float kRadToDeg = 57.29578f;
    // rad/s of fling per degree per second of drag.
    static constexpr float kFlingPerDegreePerSecond = 0.1f;
    // How fast the measured drag speed follows the pointer (see cb::dampenFactor).
    static constexpr float kDragSpeedDampening = 20.0f;

    // Drag armed, shared by every crank; cleared whenever a crank is created.
    static bool IsMouseDown;

    cb::Ref<cb::Camera> myCam;
    cb::Vec3 screenPos{0};   // the wheel centre on screen at the press (z: depth)
    float angleOffset = 0;   // wheel angle minus pointer angle at the press, degrees
    std::vector<cb::Ref<::childRotationAngle>> childRotationAngle;
    cb::Ref<cb::Rigidbody> RB;
    cb::Ref<cb::GameObject> com; // its local position is the body's centre of mass

    void ChildGearRotation(cb::Vec3 angleVector);
    void ChildGearRotationRb(cb::Vec3 angleVector);

    // The drag's measured angular speed, degrees per second (counter-clockwise on screen).
    float DragSpeed() const { return dragSpeed_; }
    bool Dragging() const { return dragging_; }

    void onCreate() override;
    void onUpdate() override;

private:
    float pointerAngle(cb::Vec2 pointer) const; // degrees around screenPos
    void press(cb::Vec2 pointer);
    void drag(cb::Vec2 pointer);
    void release(cb::Vec2 pointer);
    void followDragSpeed(float angle);

    bool dragging_ = false;
    float lastPointerAngle_ = 0;
    float dragSpeed_ = 0;
};
