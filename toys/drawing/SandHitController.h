#pragma once
// Sand drawing: the finger draws grooves in the sand (painted by the scene's painter), with
// the drag sound while it moves; the water button sends a wave over the sand that smooths
// every groove away one second after the press.
#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"
#include "toys/drawing/DragSoundGate.h"

namespace cb {
class ClearAllButton;
}

class SandHitController : public cb::Component {
public:
    static constexpr float kMovedPixels = 0.5f;
    static constexpr double kWashDelay = 1.0;
    static constexpr double kWaveSeconds = 2.4; // the wave's animation, after which it can run again

    cb::Ref<cb::GameObject> hitDustPart;
    cb::Ref<cb::GameObject> WaterPlane;
    // The clear-all component the wash runs (the water button's own).
    cb::Ref<cb::ClearAllButton> clearAll;
    cb::Ray ray;
    cb::RaycastHit hit;
    cb::Vec3 firstPos{0};

    void SandRemover();

    void onUpdate() override;

private:
    DragSoundGate dragSound_;
    int washesRunning_ = 0;

    void Drag(cb::Vec3 pointer);
    cb::Sequence washAway();
    void setWave(bool on);
};
