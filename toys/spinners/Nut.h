#pragma once
// The nut on the bolt: two handles (selectable dials tagged "Left" and "Right") counter-
// rotate, and four linked parts turn along by `offset` times the left handle's turn,
// whichever handle the player holds. The scene binds OnSelect to the handles' selection
// events and OnAngleChange to an event that fires while a handle is turned.
#include "platform/engine.h"
#include "platform/gestures/Finger.h"
#include "toys/spinners/SelectableDial.h"

class Nut : public cb::Component {
public:
    cb::Ref<SelectableDial> left, right;
    bool isLeft = false;
    cb::Ref<cb::GameObject> s1, s2, s3, s4; // s1, s3 turn about local forward; s2, s4 about local up
    float offset = 1.0f;
    bool selected = false;
    float prevAngle = 0; // the turned handle's Angle at the previous coupling step
    float angle = 0;     // its last change

    void OnSelect(const cb::Finger& finger);
    void OnAngleChange();

    void onUpdate() override;

private:
    SelectableDial* active() const { return isLeft ? left.get() : right.get(); }
    SelectableDial* other() const { return isLeft ? right.get() : left.get(); }
    static void turn(const cb::Ref<cb::GameObject>& part, cb::Vec3 localAxis, float degrees);
};
