#pragma once
// The simple dimple: a 3D board of dimples pressed with any number of fingers. A pressed
// dimple leaves the board with a "pop"; when every dimple is down the board refills itself
// in random bursts, and presses wait until the refill has ended.
#include <vector>

#include "platform/engine.h"

class SimpleDimpleManager : public cb::Component {
public:
    // The dimples of the board, each with a 3D collider tagged "Blend". Set in scene data.
    std::vector<cb::Ref<cb::GameObject>> blendObjArr;

    int count = 0; // dimples pressed since the board was last full
    cb::Ray ray;   // scratch values of the last cast
    cb::RaycastHit hit;

    void HandleMobileInput();
    void HandleInput(cb::Vec3 position);
    cb::Sequence ResetBlends();

    void onStart() override;
    void onUpdate() override { HandleMobileInput(); }

private:
    bool refilling() const { return count >= int(blendObjArr.size()); }
    void press(cb::GameObject& dimple);
};
