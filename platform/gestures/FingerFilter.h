#pragma once
// Which fingers drive a gesture component: by default every finger except those that
// touched down on a user-interface graphic; optionally only the finger that holds a given
// selectable. A component that owns a selectable hands it over with
// updateRequiredSelectable when it is created. Main thread only.
#include <span>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/gestures/Finger.h"

namespace cb {

class TouchSelectable;
class World;

class FingerFilter {
public:
    bool ignoreStartedOverGui = true;
    bool requireSelected = false; // only the finger that selects requiredSelectable
    Ref<TouchSelectable> requiredSelectable;

    FingerFilter();

    // Takes the selectable unless one was set already.
    void updateRequiredSelectable(TouchSelectable* selectable);

    bool passes(const Finger& finger) const;
    // The current fingers that pass, in touch order. Valid until the next call or frame.
    std::span<const Finger* const> getFingers(World& world);

    // Average movement since the previous frame, and average position; (0, 0) for none.
    static Vec2 screenDelta(std::span<const Finger* const> fingers);
    static Vec2 screenCenter(std::span<const Finger* const> fingers);

private:
    std::vector<const Finger*> fingers_;
};

} // namespace cb
