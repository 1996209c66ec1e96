#pragma once
#include <memory>

#include "platform/haptics/HapticType.h"
#include "platform/haptics/HapticsBackend.h"

namespace cb {

// The game's haptics library: pulses by type, gated by one global on/off switch.
// Owned by the world; main thread only. Without a backend, requests are accepted and dropped,
// as on a device that cannot vibrate.
class Haptics {
public:
    // Requests one pulse. While the switch is off the request is ignored, whoever makes it.
    void pulse(HapticType type, bool fallbackToVibration = false, bool allowGamepadRumble = false);

    // The global switch; on at launch. Turning it off mutes every later request until it is turned on.
    void setHapticsEnabled(bool enabled) { enabled_ = enabled; }
    bool hapticsEnabled() const { return enabled_; }

    // Takes ownership of the backend that performs pulses; null drops them. Replaces any earlier one.
    void setBackend(std::unique_ptr<HapticsBackend> backend);
    HapticsBackend* backend() const { return backend_.get(); }

    // Back to the launch state (switch on), as a fresh process has it. The backend is kept.
    void reset() { enabled_ = true; }

private:
    bool enabled_ = true;
    std::unique_ptr<HapticsBackend> backend_;
};

} // namespace cb
