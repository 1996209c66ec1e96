#pragma once
// The clocks of one world. All values are in seconds and are read-only for gameplay code.
#include <cstdint>

namespace cb {

struct GameTime {
    double time = 0;             // scaled game time at the start of this frame
    double deltaTime = 0;        // scaled duration of this frame (fixedDeltaTime inside onPhysicsStep)
    double unscaledTime = 0;     // real time since the world started
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;        // game time of the last fixed step
    int maxFixedStepsPerFrame = 8; // catch-up cap: later steps are dropped, not queued
    double maximumDeltaTime = 1.0 / 3.0; // a longer frame counts as this long in game time
    uint64_t frameCount = 0;     // frames begun, counting this one; the first frame is 1
    bool inFixedStep = false;
};

} // namespace cb
