/*
 * Compares the given rate with what the library is playing and starts or stops the voice to match.
 * It keeps no state of its own, so callers repeat the call as the spin changes.
 */
#include "toys/spinners/SpinnerSound.h"

#include <algorithm>

#include "sound/SoundManager.h"

namespace SpinnerSound {

float VolumeFor(float radiansPerSecond) { return std::clamp(radiansPerSecond / kFullVolumeRate, 0.0f, 1.0f); }

void Follow(float radiansPerSecond, bool vibration) {
    SoundManager* library = SoundManager::Instance.get();
    if (!library) return;
    if (radiansPerSecond >= kAudibleRate && !library->IsPlaying()) {
        // Set once per start: at 10 rad/s the clip begins at 0.5.
        library->Volume(VolumeFor(radiansPerSecond));
        library->PlayAudio("spinner", false, vibration);
    } else if (radiansPerSecond < kAudibleRate && library->IsPlaying()) {
        library->StopAudio();
    }
}

} // namespace SpinnerSound
