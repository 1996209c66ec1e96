#pragma once
// A scripted minute of play for any scene: ten fingers press, circle and lift at staggered
// times, each landing somewhere new every cycle, away from the top edge where the home button
// and the menus' back buttons sit. Finger 0 is also the primary pointer, as the first touch is
// on a phone, so toys that read only the pointer are played too.
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/core/Input.h"

namespace benchscene {

class TenFingerScript {
public:
    static constexpr int kFingers = 10;

    explicit TenFingerScript(cb::IVec2 screenSize, uint64_t seed = 7);
    // The events of `frame`, counted from 0; call for every frame in order.
    std::vector<cb::InputEvent> eventsAt(int frame);

private:
    cb::Vec2 pointOf(int finger, int frameInCycle) const;
    cb::Vec2 freshAnchor();

    cb::Vec2 size_;
    cb::Random random_;
    cb::Vec2 anchors_[kFingers];
};

} // namespace benchscene
