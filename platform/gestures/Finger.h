#pragma once
// One finger on the screen, from the frame it touches down to the frame it lifts (that
// frame included). Screen positions are pixels from the bottom-left corner; times are real
// (unscaled) seconds, so a paused or slowed game does not stretch a gesture.
#include "platform/engine/base/Math.h"

namespace cb {

struct Finger {
    int index = 0;                 // the platform's finger id
    Vec2 startScreenPosition{0};   // where it touched down
    Vec2 lastScreenPosition{0};    // where it was in the previous frame
    Vec2 screenPosition{0};        // where it is now
    double startTime = 0;          // real time of the touch-down
    double age = 0;                // real seconds since the touch-down
    bool isNew = false;            // touched down in this frame
    bool up = false;               // lifts in this frame (its last frame in the list)
    bool startedOverGui = false;   // touched down on a user-interface graphic

    Vec2 screenDelta() const { return screenPosition - lastScreenPosition; }
    // The whole movement since the touch-down.
    Vec2 swipeScreenDelta() const { return screenPosition - startScreenPosition; }
};

} // namespace cb
