#pragma once
#include <vector>

#include "platform/haptics/HapticsBackend.h"

namespace cb {

// Keeps every performed request, oldest first, so tests can read back what the player would feel.
class RecordingHapticsBackend final : public HapticsBackend {
public:
    void perform(const HapticRequest& request) override;

    const std::vector<HapticRequest>& requests() const { return requests_; }

private:
    std::vector<HapticRequest> requests_;
};

} // namespace cb
