/*
 * Keeps the two toggles, their stored values and their icons in step, and slides the panel in and
 * out. Start reads the stored values into the toggles; after that each toggle change writes its
 * value and swaps its icons. Sound also acts on the audio sources at once.
 */
#include "shell/Setting.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"

#include "shell/UI_SettingController.h"

namespace {

void setShown(const cb::Ref<cb::ui::Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

// Sound switched back on brings back the overlay's music that switching it off had stopped,
// unless the player has the music itself switched off.
void resumeOverlayMusic() {
    const UI_SettingController* overlay = UI_SettingController::Instance.get();
    // IsMusicOnn is the overlay's own switch, so music the player turned off there stays silent.
    if (!overlay || !overlay->musicOb || !UI_SettingController::IsMusicOnn) return;
    cb::AudioSource* music = overlay->musicOb->getComponent<cb::AudioSource>();
    if (music && music->enabled() && music->clip() && !music->isPlaying()) music->play();
}

} // namespace

void Setting::onStart() {
    cb::PrefsStore& prefs = world().prefs();
    if (prefs.getInt("Sound") == 1) {
        if (SoundToggle) SoundToggle->setIsOn(false);
        cb::logLine("SoundEnable");
    }
    if (prefs.getInt("Vibration") == 1 && VibrationToggle) VibrationToggle->setIsOn(false);
}

void Setting::onUpdate() {
    // A press that hits the interface is left to the element under it. Without that test, a press
    // on the open button could close the panel here and toggle it again through its click.
    if (world().input().pointerPressedThisFrame() && settingIsOpen && !IsPointerOverUIElement()) ToggleAnimator();
}

void Setting::ToggleAnimator() {
    if (settingIsOpen)
        CloseSetting();
    else
        OpenSetting();
    // This is the only place that flips the flag; calling OpenSetting or CloseSetting directly
    // plays the slide but leaves it unchanged.
    settingIsOpen = !settingIsOpen;
}

void Setting::OpenSetting() {
    // One settings panel at a time: the overlay's dialog gives way.
    if (UI_SettingController* overlay = UI_SettingController::Instance.get()) overlay->CloseSettingDialog();
    if (SettingAnimator) SettingAnimator->play("Open");
}

void Setting::CloseSetting() {
    if (SettingAnimator) SettingAnimator->play("Close");
}

void Setting::OnSoundChanged(bool value) {
    if (value) {
        world().prefs().setInt("Sound", 0);
        if (SoundImage) {
            setShown(SoundImage, false);
            setShown(SoundCheckImage, true);
        }
        resumeOverlayMusic();
    } else {
        if (SoundImage) {
            setShown(SoundImage, true);
            setShown(SoundCheckImage, false);
        }
        // Stored inverted: off is 1, on is 0. The write does not depend on the optional icons.
        world().prefs().setInt("Sound", 1);
        DisableAllSound();
    }
    cb::logLine(value ? "True" : "False");
}

void Setting::OnVibrationChanged(bool value) {
    world().prefs().setInt("Vibration", value ? 0 : 1);
    if (!VibrationCheckImage) return;
    setShown(VibrationCheckImage, value);
    setShown(VibrationImage, !value);
}

void Setting::DisableAllSound() {
    for (cb::AudioSource* source : world().findObjectsOfType<cb::AudioSource>()) source->stop();
}

bool Setting::IsPointerOverUIElement() {
    const auto hits = world().system<cb::ui::EventSystem>().raycastAll(world().input().pointerPosition());
    // The ray may hit objects of other layers too, so one hit on the UI layer is enough and the
    // rest do not count.
    for (const cb::ui::RaycastResult& hit : hits)
        if (hit.layer == cb::Layers::UI) return true;
    return false;
}
