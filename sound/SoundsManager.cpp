/*
 * Plays one randomly drawn soap sound, leaving a source that is already sounding alone.
 */
#include "sound/SoundsManager.h"

#include <string>

#include "shell/UI_SettingController.h"

void SoundsManager::PlaySoapSound() {
    if (soapSounds.empty()) return;
    const int index = world().random().range(0, int(soapSounds.size()));
    cb::AudioSource* source = soapSounds[size_t(index)].get();
    // An empty slot is logged with its index and skipped.
    if (!source) {
        cb::logLine("SoundsManager: soap sound " + std::to_string(index) + " has no audio source");
        return;
    }
    if (UI_SettingController::IsSoundOnn && !source->isPlaying()) source->play();
}
