#pragma once
// Grime cleaning: a sponge follows the finger over the dirty surface (the scene's painter
// wipes the dirt under it), foaming while it scrubs, with the scrub sound and a calm pulse;
// when the dirt left falls to 1100 texels or fewer the replay button is offered.
#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"
#include "toys/drawing/DragSoundGate.h"

namespace cb {
class ChannelCounterText;
}

class GassStationHitCleaner : public cb::Component {
public:
    static constexpr float kMovedPixels = 0.5f;
    static constexpr int kCleanCount = 1100; // dirt texels left (count A) at which the surface counts as clean

    cb::Ref<cb::GameObject> spoungeObj;
    cb::Ref<cb::ChannelCounterText> counterDisplay;
    float rotationSpeed = 1.3f;
    cb::Ref<cb::GameObject> replayButton;
    cb::Ray ray;
    cb::RaycastHit hit;
    cb::Vec3 firstPos{0};

    void RePlayCurrentScene();

    void onUpdate() override;

private:
    DragSoundGate scrubSound_;

    void Scrub(cb::Vec3 pointer);
    void showFoam(bool on);
    void checkClean();
};
