/*
 * Hands a pulse to the backend within the same call and queues nothing, so a muted request is not
 * played later.
 */
#include "platform/haptics/Haptics.h"

#include <utility>

namespace cb {

void Haptics::pulse(HapticType type, bool fallbackToVibration, bool allowGamepadRumble) {
    if (!enabled_ || !backend_) return;
    backend_->perform(HapticRequest{type, fallbackToVibration, allowGamepadRumble});
}

void Haptics::setBackend(std::unique_ptr<HapticsBackend> backend) { backend_ = std::move(backend); }

} // namespace cb
