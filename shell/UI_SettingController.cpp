/*
 * Holds the sound, haptics and music switches and makes the overlay's icons, dialog and music
 * source follow them. The first copy created claims Instance and is kept across scenes. Because
 * the switches are static they outlive the overlay, so a new copy applies the music switch on
 * creation, and the sound and haptics icons are refreshed whenever the dialog is toggled. Going to
 * the main screen through MainMeneScreenLoad destroys the overlay.
 */
#include "shell/UI_SettingController.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Image.h"

#include "ads/GoogleAdMobController.h"
#include "shell/Setting.h"

namespace {

void show(const cb::Ref<cb::ui::Image>& image, const cb::SpritePtr& sprite) {
    if (image) image->sprite = sprite;
}

} // namespace

void UI_SettingController::onCreate() {
    if (Instance) {
        world().destroyImmediate(gameObject());
        // Leaves at once: this object has just been destroyed, and Instance must go on pointing to
        // the first copy.
        return;
    }
    Instance = this;
    world().keepAcrossScenes(gameObject());
    // The music switch outlives overlays: a fresh copy starts the way the player left it.
    showMusicState();
}

void UI_SettingController::PlayNiceVibration() {
    if (!IsHapticOnn) return;
    hapticTypes = cb::HapticType::Selection;
    world().haptics().pulse(cb::HapticType::Selection, false, false);
}

void UI_SettingController::SoundOnOff() {
    // The icon is chosen from the value before the flip: while sound is on, the off sprite is
    // shown and the switch then becomes false.
    show(soundHapticImge.soundOnImg, IsSoundOnn ? soundHapticImge.soundOff : soundHapticImge.soundOn);
    IsSoundOnn = !IsSoundOnn;
}

void UI_SettingController::TurnHapticsOnOFF() {
    cb::Haptics& haptics = world().haptics();
    if (IsHapticOnn) {
        // The Warning is the last pulse the player feels before the library goes quiet.
        hapticTypes = cb::HapticType::Warning;
        haptics.pulse(cb::HapticType::Warning, false, true);
        haptics.setHapticsEnabled(false);
        show(soundHapticImge.hapticOnImag, soundHapticImge.HapticOff);
        IsHapticOnn = false;
    } else {
        hapticTypes = cb::HapticType::Success;
        // Enabled before the pulse, the reverse of the branch above, so that the pulse is not
        // requested while haptics are off.
        haptics.setHapticsEnabled(true);
        haptics.pulse(cb::HapticType::Success, false, true);
        show(soundHapticImge.hapticOnImag, soundHapticImge.HapticOn);
        IsHapticOnn = true;
    }
}

void UI_SettingController::MusicOnOff() {
    if (!musicOb || !musicOb->getComponent<cb::AudioSource>()) return;
    IsMusicOnn = !IsMusicOnn;
    showMusicState();
}

void UI_SettingController::showMusicState() {
    cb::AudioSource* music = musicOb ? musicOb->getComponent<cb::AudioSource>() : nullptr;
    if (!music) return;
    show(soundHapticImge.MusicOnImg, IsMusicOnn ? soundHapticImge.musicOn : soundHapticImge.musicOff);
    music->setEnabled(IsMusicOnn);
}

void UI_SettingController::LoadSettingButton(cb::GameObject& SettingDialoge) {
    // The dialog's own visibility decides the direction, so no separate open flag has to be kept
    // in step.
    if (SettingDialoge.activeInHierarchy()) {
        SettingDialoge.setActive(false);
        show(soundHapticImge.settingBtnImage, soundHapticImge.settingbtnSprite);
    } else {
        closeSlideInPanels();
        SettingDialoge.setActive(true);
        show(soundHapticImge.settingBtnImage, soundHapticImge.crossbrnSprite);
        openDialog_ = &SettingDialoge;
    }
    SettingDbSpriteSetting();
}

bool UI_SettingController::CloseSettingDialog() {
    if (!openDialog_ || !openDialog_->activeInHierarchy()) return false;
    // The dialog is known to be visible here, so the toggle takes its closing branch.
    LoadSettingButton(*openDialog_);
    return true;
}

void UI_SettingController::closeSlideInPanels() {
    // ToggleAnimator works both ways, so closed panels must be skipped or they would slide open.
    for (Setting* panel : world().findObjectsOfType<Setting>())
        if (panel->settingIsOpen) panel->ToggleAnimator();
}

void UI_SettingController::SettingDbSpriteSetting() {
    show(soundHapticImge.soundOnImg, IsSoundOnn ? soundHapticImge.soundOn : soundHapticImge.soundOff);
    show(soundHapticImge.hapticOnImag, IsHapticOnn ? soundHapticImge.HapticOn : soundHapticImge.HapticOff);
}

void UI_SettingController::BackToMainScreen() { world().loadScene("mainScreen"); }

void UI_SettingController::MainMeneScreenLoad() {
    if (GoogleAdMobController* ads = GoogleAdMobController::instance.get())
        ads->ShowInterstitialAd();
    else
        cb::logLine("UI_SettingController: no ad controller, interstitial advertisement skipped");
    LoadSceneWithActionComplete("mainScreen");
}

void UI_SettingController::LoadSceneWithActionComplete(const std::string& st) {
    world().loadScene(st);
    // Kept across scenes, the overlay would otherwise follow into the new one. This comes last
    // because it destroys the component itself; nothing after it may use a member.
    world().destroyImmediate(gameObject());
}
