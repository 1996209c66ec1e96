#pragma once
#include "platform/haptics/HapticRequest.h"

namespace cb {

// What actually plays pulses (a rumble device, a recorder in tests). The game only requests;
// the backend decides how, or whether, the hardware can perform a request.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    // Called on the main thread for every request that passed the global switch.
    virtual void perform(const HapticRequest& request) = 0;
};

} // namespace cb
