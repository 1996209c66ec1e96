#pragma once
// The diamond press: taps on the press plate drop two or three diamonds a little to the
// right of the tapped spot; once ten have been dropped the press button shows. The button
// drives the hydraulic press down; on arrival the diamonds are blown outwards with a shake of
// the camera, shatter into blast effects and the press rises again. Every diamond is a child
// of the manager's object, on a 3D rigid body, so the blast and the clean-up walk the children.
#include "platform/engine.h"

class DiamondBreakerManager : public cb::Component {
public:
    static constexpr float kRayLength = 1000;
    static constexpr float kTapCeiling = 20;   // taps this high on the plate (world y) or higher do nothing
    static constexpr float kSpawnZ = 3;        // diamonds drop in this plane
    static constexpr float kSpawnStep = 0.5f;  // sideways from one diamond of a tap to the next
    static constexpr int kButtonAt = 10;       // diamonds dropped before the press button shows
    static constexpr float kPressedY = 7.5f;   // the press head's world y when it presses
    static constexpr float kRaisedY = 28;      // and when it has risen again
    static constexpr double kTravelSeconds = 0.3;
    static constexpr double kRiseDelay = 0.4;
    static constexpr float kBlastStrength = 150;
    static constexpr double kShatterDelay = 0.1;
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeAmount = 1.5f;

    cb::Ref<cb::Collider> RayCaster;
    cb::Template diamondObj;
    cb::Ref<cb::GameObject> pressHydrulicobj;
    cb::Template hitPartical;
    cb::Template diamondblastparticalobj;
    cb::RaycastHit hit;
    cb::Ref<cb::GameObject> hydrulicbuttonPressObj;
    int counter = 0;
    float xoffset = 0;

    void MovePressHydrulic();
    void Spawndiamond();
    void ApplyforceJum();
    void DestoryDiamond();
    // A copy of `part` at `pos`, removed two seconds later.
    void hitParticalSpawn(cb::Vec3 pos, const cb::Template& part);

    void onStart() override;
    void onUpdate() override;

private:
    bool tapOnPlate();
    void pressArrived();
};
