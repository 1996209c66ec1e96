#pragma once
#include "platform/haptics/HapticType.h"

namespace cb {

// One pulse as the game asked for it, handed to the backend unchanged.
struct HapticRequest {
    HapticType type = HapticType::Selection;
    // Devices without a haptic engine may play a plain vibration instead.
    bool fallbackToVibration = false;
    // A connected gamepad may rumble for it.
    bool allowGamepadRumble = false;

    bool operator==(const HapticRequest&) const = default;
};

} // namespace cb
