#pragma once
// Pulses on the desktop: a connected gamepad rumbles when the request allows it; there is
// no vibration motor to fall back to, so every other request does nothing.
//
// Owns the game controller it opened. Main thread only; SDL's game-controller subsystem
// must be initialised for as long as the backend is used (the window backend keeps it).
#include <SDL.h>

#include "platform/haptics/HapticsBackend.h"

namespace cb {

class SdlHapticsBackend final : public HapticsBackend {
public:
    SdlHapticsBackend() = default;
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void perform(const HapticRequest& request) override;

private:
    // The first attached game controller that can rumble, opened on first need and again
    // after it was unplugged; nullptr when there is none.
    SDL_GameController* rumbleController();
    void closeController();

    SDL_GameController* controller_ = nullptr;
};

} // namespace cb
