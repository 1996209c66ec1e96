/*
 * Appends a copy of each request to a list that is not trimmed here.
 */
#include "platform/haptics/RecordingHapticsBackend.h"

namespace cb {

void RecordingHapticsBackend::perform(const HapticRequest& request) { requests_.push_back(request); }

} // namespace cb
