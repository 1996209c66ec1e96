/*
 * Links a slider and an audio source both ways: the source's volume sets the slider at start, and
 * later slider changes set the volume.
 */
#include "shell/MusicVolumePlayer.h"

#include "platform/engine/ui/Slider.h"

#include "shell/UI_SettingController.h"

namespace {

cb::AudioSource* overlayMusic() {
    UI_SettingController* overlay = UI_SettingController::Instance.get();
    return overlay && overlay->musicOb ? overlay->musicOb->getComponent<cb::AudioSource>() : nullptr;
}

} // namespace

void MusicVolumePlayer::onStart() {
    adSource = getComponent<cb::AudioSource>();
    // A source on the own object wins; the overlay's music may still be null.
    if (!adSource) adSource = overlayMusic();
    cb::ui::Slider* slider = getComponent<cb::ui::Slider>();
    // Set without notifying, so showing the volume does not write it back.
    if (adSource && slider) slider->setValueWithoutNotify(adSource->volume());
}

void MusicVolumePlayer::OnValuechangeSetSoundVolume() {
    const cb::ui::Slider* slider = getComponent<cb::ui::Slider>();
    if (!slider || !adSource) {
        cb::logLine("MusicVolumePlayer on \"" + gameObject().name() + "\" needs a slider and an audio source");
        return;
    }
    adSource->setVolume(slider->value());
}
