/*
 * Drives the settings overlay in a headless world with a hub scene, "mainScreen", and a toy scene
 * that has its own sound library. The tests open the overlay from its template, reach it through
 * the static Instance, flip the sound, haptic and music switches by method or by tap, then read
 * back flags, icon sprites, recorded pulses and played sounds. The switches are static flags, so a
 * choice outlives the overlay that made it. The overlay itself survives a plain scene load and
 * goes away only through its own home methods.
 */
#include "shell/UI_SettingController.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/ui/Image.h"

#include "ads/GoogleAdMobController.h"
#include "shell/ShellIcons.h"
#include "shell/ShellTemplates.h"
#include "sound/KitClipLoader.h"
#include "sound/SoundLibraries.h"
#include "sound/SoundManager.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using cb::HapticRequest;
using cb::HapticType;

class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() {
        // The name is matched exactly and only "Toy" gets a SoundManager, so a test must load that
        // scene before it touches SoundManager::Instance.
        shell.scenes(
            [](cb::World& w, const std::string& name) {
                if (name == "Toy") addSoundManager(w, {"pop", "spinner"});
            },
            "mainScreen");
    }
    // No step is needed in between, because the overlay registers itself in Instance while it is
    // being instantiated. If one is already open, Instance stays the older one and that is what
    // comes back.
    UI_SettingController& openOverlay() {
        world.instantiate(settingsOverlayTemplate());
        return *UI_SettingController::Instance;
    }
    // Goes through Instance on each call, so after one overlay has replaced another it gives the
    // new one's source. It needs an overlay whose musicOb is set.
    cb::AudioSource& music() { return *UI_SettingController::Instance->musicOb->getComponent<cb::AudioSource>(); }
    // The loop is made on a worker; a headless world hands it over a fixed number of frames on.
    void letTheMusicArrive() { world.step(int(KitClipLoader::kHeadlessHandOverFrames) + 1); }
    // The button and its "Face/Icon" child must exist, as no lookup is checked. The result refers
    // to the Image's own sprite, so it must not be kept beyond the overlay's life.
    const cb::SpritePtr& iconOf(const char* button) {
        return world.find(button)->transform().find("Face/Icon")->gameObject().getComponent<cb::ui::Image>()->sprite;
    }

    // Must stay above world, which is a reference into it: members are initialised in the order
    // they are declared.
    shelltest::ShellWorld shell;
    cb::TestWorld& world = shell.world;
};

TEST_F(OverlayTest, OneOverlayLivesAcrossScenesAndACopyMadeWhileItExistsRemovesItself) {
    UI_SettingController& first = openOverlay();
    world.loadScene("Toy");
    world.step();
    world.instantiate(settingsOverlayTemplate()); // the hub opens a toy again
    world.step();
    EXPECT_EQ(UI_SettingController::Instance.get(), &first);
    EXPECT_EQ(world.findObjectsOfType<UI_SettingController>().size(), 1u);
    // A copy that had not removed itself would bring a music source of its own and make this
    // three.
    EXPECT_EQ(world.findObjectsOfType<cb::AudioSource>(true).size(), 2u) << "one music object and the toy's library";

    first.LoadSceneWithActionComplete("mainScreen");
    // Read before the next step on purpose: Instance has to be empty as soon as the call returns,
    // while the scene is only checked a frame later.
    EXPECT_FALSE(UI_SettingController::Instance) << "removed at once";
    world.step();
    EXPECT_EQ(world.activeScene().name(), "mainScreen");
    UI_SettingController& next = openOverlay();
    EXPECT_TRUE(next.alive());
    EXPECT_EQ(world.findObjectsOfType<UI_SettingController>().size(), 1u);
}

// The switch's own pulse must get through in both directions, also when it has just turned haptics
// off. The pulses of the three callers must follow the flag.
TEST_F(OverlayTest, TurningHapticsOffGivesOneWarningThenSilenceFromEveryCallerAndOnGivesOneSuccess) {
    UI_SettingController& overlay = openOverlay();
    world.loadScene("Toy");
    world.step();
    // Three routes to the same hardware: the overlay, the sound library with its haptic argument
    // set, and the haptics system itself. While the switch is on they add three pulses, in this
    // order.
    auto everyCaller = [&] {
        overlay.PlayNiceVibration();
        SoundManager::Instance->PlayAudio("pop", false, true);
        world.haptics().pulse(HapticType::Selection, false, false); // a toy asking the library directly
    };
    // Counts are taken relative to this, so pulses from opening the overlay or loading the toy do
    // not matter.
    const size_t before = world.pulses().size();
    overlay.TurnHapticsOnOFF();
    everyCaller();
    // One more, not four: the warning was recorded and the three callers added nothing.
    ASSERT_EQ(world.pulses().size(), before + 1);
    EXPECT_EQ(world.pulses().back(), (HapticRequest{HapticType::Warning, false, true}));
    EXPECT_EQ(overlay.hapticTypes, HapticType::Warning);
    EXPECT_FALSE(UI_SettingController::IsHapticOnn);
    EXPECT_EQ(overlay.soundHapticImge.hapticOnImag->sprite, ShellIcons::vibrationOff());

    overlay.TurnHapticsOnOFF();
    ASSERT_EQ(world.pulses().size(), before + 2);
    EXPECT_EQ(world.pulses().back(), (HapticRequest{HapticType::Success, false, true}));
    everyCaller();
    // The success pulse made it before + 2, and the three callers add three more. Index before + 2
    // is therefore the overlay's pulse and before + 3 the library's.
    EXPECT_EQ(world.pulses().size(), before + 5);
    EXPECT_EQ(world.pulses()[before + 2], (HapticRequest{HapticType::Selection, false, false}));
    EXPECT_EQ(world.pulses()[before + 3], (HapticRequest{HapticType::SoftImpact, false, false}));
    EXPECT_EQ(overlay.soundHapticImge.hapticOnImag->sprite, ShellIcons::vibration());
}

TEST_F(OverlayTest, SoundOffStopsNewLibrarySoundsButTheLoopAlreadyPlayingGoesOn) {
    UI_SettingController& overlay = openOverlay();
    world.loadScene("Toy");
    letTheMusicArrive();
    SoundManager& library = *SoundManager::Instance;
    library.PlayAudio("spinner", true, false);
    overlay.SoundOnOff();
    EXPECT_FALSE(UI_SettingController::IsSoundOnn);
    EXPECT_EQ(overlay.soundHapticImge.soundOnImg->sprite, ShellIcons::speakerOff());
    // Empties the record so that the spinner, started earlier, is not counted among sounds made
    // after the switch went off.
    world.system<cb::AudioSystem>().clearPlayed();
    library.PlayOneShot("pop", 1.0f);
    library.PlayAudio("pop", false, false);
    EXPECT_TRUE(world.system<cb::AudioSystem>().played().empty());
    // Gives the loop time to run on, so a stop that took a few frames to act would show as well.
    world.stepSeconds(3);
    EXPECT_TRUE(library.IsPlaying());

    overlay.SoundOnOff();
    library.PlayOneShot("pop", 1.0f);
    // The record was empty after the two silenced calls and has not been cleared since, so the
    // single entry is the sound just played.
    EXPECT_EQ(world.system<cb::AudioSystem>().played().size(), 1u);
    EXPECT_EQ(overlay.soundHapticImge.soundOnImg->sprite, ShellIcons::speaker());
}

TEST_F(OverlayTest, TheGearOpensAndClosesTheDialogAndRefreshesItsIcons) {
    UI_SettingController& overlay = openOverlay();
    world.step();
    cb::GameObject& dialogObject = world.find("Setting Canvas")->transform().find("Setting Dialog")->gameObject();
    EXPECT_FALSE(dialogObject.activeSelf());
    UI_SettingController::IsSoundOnn = false; // changed while the dialog was closed

    // The flag was written directly, without SoundOnOff, so no icon has followed it yet. The
    // speaker-off icon below appears only if opening the dialog reads the flags again.
    shell.tapOn("Setting Button");
    EXPECT_TRUE(dialogObject.activeSelf());
    EXPECT_EQ(overlay.soundHapticImge.settingBtnImage->sprite, ShellIcons::cross());
    EXPECT_EQ(iconOf("Sound Button"), ShellIcons::speakerOff());

    shell.tapOn("Haptic Button");
    EXPECT_FALSE(UI_SettingController::IsHapticOnn);
    shell.tapOn("Setting Button");
    EXPECT_FALSE(dialogObject.activeSelf());
    EXPECT_EQ(overlay.soundHapticImge.settingBtnImage->sprite, ShellIcons::gear());
}

TEST_F(OverlayTest, TheMusicButtonSwitchesTheCalmLoopAndANewOverlayKeepsTheChoice) {
    openOverlay();
    // The source has no clip to play until the hand-over, so the checks below would fail right
    // after opening.
    letTheMusicArrive();
    ASSERT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop());
    EXPECT_EQ(music().clip()->name, "music");

    shell.tapOn("Setting Button");
    shell.tapOn("Music Button");
    EXPECT_FALSE(UI_SettingController::IsMusicOnn);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(iconOf("Music Button"), ShellIcons::noteOff());

    UI_SettingController::Instance->LoadSceneWithActionComplete("mainScreen");
    world.step();
    openOverlay();
    // Without this wait the next check would pass merely because the clip had not arrived. It also
    // lets MusicOnOff below start the loop at once.
    letTheMusicArrive();
    EXPECT_FALSE(music().isPlaying()) << "still off in the next overlay";
    EXPECT_EQ(UI_SettingController::Instance->soundHapticImge.MusicOnImg->sprite, ShellIcons::noteOff());
    UI_SettingController::Instance->MusicOnOff();
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(UI_SettingController::Instance->soundHapticImge.MusicOnImg->sprite, ShellIcons::note());
}

// Built without the template, so musicOb is never set. MusicOnOff must cope with that and leave
// the flag as it was.
TEST_F(OverlayTest, WithoutAMusicObjectTheMusicSwitchStaysOn) {
    UI_SettingController& bare = world.createObject("Bare overlay").addComponent<UI_SettingController>();
    bare.MusicOnOff();
    EXPECT_TRUE(UI_SettingController::IsMusicOnn);
}

TEST_F(OverlayTest, HomeShowsAnInterstitialThenLoadsTheHubWithoutTheOverlay) {
    world.createObject("Ads").addComponent<GoogleAdMobController>(world.settings());
    openOverlay();
    world.loadScene("Toy");
    world.step();
    shell.tapOn("Setting Button");
    shell.tapOn("Home Button");
    // The log line shows that Home did ask for an interstitial. None was ready, and the way to the
    // hub must not depend on one.
    EXPECT_TRUE(world.logged("Interstitial ad is not ready yet."));
    EXPECT_EQ(world.activeScene().name(), "mainScreen");
    EXPECT_FALSE(UI_SettingController::Instance);
    EXPECT_EQ(world.find("Setting Canvas"), nullptr);
}

TEST_F(OverlayTest, HomeWithoutAnAdControllerStillLoadsTheHubAndBackToMainScreenKeepsTheOverlay) {
    UI_SettingController& overlay = openOverlay();
    world.loadScene("Toy");
    world.step();
    overlay.BackToMainScreen();
    world.step();
    EXPECT_EQ(world.activeScene().name(), "mainScreen");
    // An assertion that ends the test, because the next lines use the overlay reference, which
    // would dangle if the overlay had been removed.
    ASSERT_EQ(UI_SettingController::Instance.get(), &overlay);

    overlay.MainMeneScreenLoad();
    world.step();
    EXPECT_EQ(world.logCount("UI_SettingController: no ad controller, interstitial advertisement skipped"), 1u);
    EXPECT_FALSE(UI_SettingController::Instance);
}

} // namespace
