#pragma once
// The frame loop shared by the window and the headless run.
#include <concepts>
#include <cstdint>
#include <optional>

#include "platform/backend/headless/InputScript.h"
#include "platform/engine/core/World.h"

#include "app/FrameCaptures.h"

namespace cb {

// What the loop needs of a backend: handle platform events (false: the window is gone),
// the length of the coming frame, and whatever follows a frame (pacing).
template <class B>
concept FrameBackend = requires(B& backend) {
    { backend.pumpEvents() } -> std::same_as<bool>;
    { backend.nextFrameSeconds() } -> std::convertible_to<double>;
    backend.endFrame();
};

struct FramePlan {
    std::optional<uint64_t> lastFrame; // none: until quit or the window closes
    InputScript script;
    FrameCaptures& captures;
};

// Runs frames 1, 2, ... and returns the number of the last frame run (0 if none ran).
template <FrameBackend Backend> uint64_t runFrames(World& world, Backend& backend, FramePlan& plan) {
    uint64_t frame = 0;
    while (!plan.lastFrame || frame < *plan.lastFrame) {
        if (!backend.pumpEvents()) break;
        ++frame;
        plan.script.postFrame(frame, world.input());
        plan.captures.prepareFor(frame, world);
        world.stepFrame(backend.nextFrameSeconds());
        plan.captures.takeAfter(frame, world);
        backend.endFrame();
        if (world.app().quitRequested()) break;
    }
    return frame;
}

} // namespace cb
