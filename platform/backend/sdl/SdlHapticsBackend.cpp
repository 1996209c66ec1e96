/*
 * Plays a haptic request as a rumble on a game controller. perform() asks rumbleController() for a
 * device, which keeps the open one while it is attached and otherwise searches again, so plugging
 * in a gamepad later works without extra calls.
 */
#include "platform/backend/sdl/SdlHapticsBackend.h"

namespace cb {

namespace {

struct Rumble {
    // SDL takes motor strengths from 0 to 0xFFFF, so 0x4000 is about a quarter of full strength.
    Uint16 low;  // heavy motor
    Uint16 high; // light motor
    Uint32 milliseconds;
};

// Short and light for a tick, longer and heavier for outcomes.
Rumble rumbleFor(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return {0x1800, 0x4000, 20};
    case HapticType::SoftImpact:
        return {0x4000, 0x3000, 35};
    case HapticType::Success:
        return {0x6000, 0x8000, 90};
    case HapticType::Warning:
        return {0xA000, 0xA000, 140};
    }
    return {0, 0, 0};
}

} // namespace

SdlHapticsBackend::~SdlHapticsBackend() { closeController(); }

void SdlHapticsBackend::perform(const HapticRequest& request) {
    if (!request.allowGamepadRumble) return;
    SDL_GameController* controller = rumbleController();
    if (!controller) return;
    const Rumble rumble = rumbleFor(request.type);
    SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds);
}

SDL_GameController* SdlHapticsBackend::rumbleController() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    // The old handle is closed before the search, so at most one controller stays open.
    closeController();
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (candidate && SDL_GameControllerHasRumble(candidate)) return controller_ = candidate;
        if (candidate) SDL_GameControllerClose(candidate);
    }
    return nullptr;
}

void SdlHapticsBackend::closeController() {
    // Once the subsystem has quit, the handle is only forgotten, not passed to SDL.
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

} // namespace cb
