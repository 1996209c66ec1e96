#pragma once
// The pea pods: pressing a pea squeezes it with a pop, a pulse and a short effect; once
// every pea of a pod is pressed, the pod slides out, jumps to its entry point, is restored
// to fresh peas and slides back into play. Touches use a 2D point cast at depth 0, so the
// main camera is orthographic.
#include <functional>
#include <vector>

#include "platform/engine.h"

class Pea;

class PeaPopManager : public cb::Component {
public:
    struct PeaData {
        cb::Ref<cb::GameObject> PeaObj; // the pod: its peas, then one child that is not a pea
        cb::Vec3 nextOutPos{0};         // where the emptied pod slides to
        cb::Vec3 comeStartPos{0};       // where it is placed before it slides back in
        cb::Vec3 midPlayPosition{0};    // its place in play
    };

    std::vector<cb::SpritePtr> PeaSpriteArr;     // pressed look per pea position
    std::vector<cb::SpritePtr> PeaPresSpriteArr; // fresh look per pea position
    std::vector<PeaData> peaData;                // one per pod
    cb::Template peaPrefabs;                     // the effect shown on a pressed pea for 1 s

    void MobileInput();
    void CheckHit(cb::Vec3 position);
    bool CheckAllPeaOut(const Pea& pea_Par) const;
    cb::Sequence DoMoveOutPeaOnComplete(PeaData peaData);
    void MoveInStarPlayPos(const PeaData& peaData);

    void onStart() override;
    void onUpdate() override { MobileInput(); }

private:
    void press(Pea& pea);
    void showEffect(cb::Vec3 at);
    void slideTo(cb::GameObject& pod, cb::Vec3 position, std::function<void()> arrived = {});
    void reportBadPod(const PeaData& pod, size_t index) const;
};
