/*
 * Checks the slide-in settings panel: its sound and vibration toggles, the way taps open and close
 * it, and its test for a pointer over the user interface. Most tests go through openMain, which
 * makes the overlay in \"mainScreen\" and then loads \"Main\" with the panel and a looping
 * speaker, so that sounds of the scene and sounds kept across scenes can be compared. Preferences
 * that the panel should find at its start have to be written before openMain. The last two tests
 * leave openMain out and use a panel without its usual parts.
 */
#include "shell/Setting.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui.h"

#include "shell/ShellTemplates.h"
#include "shell/UI_SettingController.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

cb::AudioClipPtr silentLoop() {
    auto clip = std::make_shared<cb::AudioClip>();
    clip->name = "hum";
    // The samples are all zero but not absent, so a source has something to play.
    clip->samples.assign(48000, 0.0f);
    return clip;
}

class SettingTest : public ::testing::Test {
protected:
    // "Main" with the slide-in panel, a humming speaker and the overlay's music.
    void openMain() {
        shell.scenes(
            [](cb::World& w, const std::string& name) {
                if (name != "Main") return;
                addSettingPanel(cb::ui::UiFactory::canvas(w, "Canvas").gameObject());
                cb::AudioSource& speaker = w.createObject("Speaker").addComponent<cb::AudioSource>();
                speaker.setClip(silentLoop());
                // A looping source does not end by itself, so when isPlaying turns false something
                // has stopped it.
                speaker.setLoop(true);
                speaker.setPlayOnAwake(true);
            },
            "mainScreen");
        world.instantiate(settingsOverlayTemplate());
        world.loadScene("Main");
        world.step(2); // the switch ends the first frame; the panel starts in the second
    }
    Setting& setting() { return *world.findObjectOfType<Setting>(); }
    // The lookup is not checked for null, so the named object must exist, be active and carry a
    // source.
    cb::AudioSource& source(const char* object) { return *world.find(object)->getComponent<cb::AudioSource>(); }
    // The lookup finds active objects, so an icon that exists but is switched off counts as not
    // shown.
    bool shown(const char* object) { return world.find(object) != nullptr; }
    std::string animatorState() { return setting().SettingAnimator->currentStateName(); }

    shelltest::ShellWorld shell;
    // A shorthand that refers into shell, and so is declared after it.
    cb::TestWorld& world = shell.world;
};

TEST_F(SettingTest, StoredSoundOffStartsWithTheToggleOffAndStopsEveryPlayingSourceOnce) {
    // The stored values are inverted: 1 means off, while 0 or a missing key means on, as the next
    // test shows.
    world.prefs().setInt("Sound", 1);
    world.prefs().setInt("Vibration", 1);
    openMain();
    EXPECT_FALSE(setting().SoundToggle->isOn());
    EXPECT_FALSE(setting().VibrationToggle->isOn());
    EXPECT_EQ(world.logCount("SoundEnable"), 1u);
    EXPECT_EQ(world.logCount("False"), 1u) << "the toggle's handler ran once";
    EXPECT_FALSE(source("Speaker").isPlaying());
    EXPECT_FALSE(source("Music").isPlaying()) << "objects kept across scenes are stopped too";
    EXPECT_EQ(world.prefs().getInt("Sound"), 1);
    EXPECT_TRUE(UI_SettingController::IsSoundOnn) << "the overlay's switch is independent";
    EXPECT_TRUE(shown("Sound Off Icon"));
    EXPECT_FALSE(shown("Sound On Icon"));
    EXPECT_TRUE(shown("Vibration Off Icon"));
    EXPECT_FALSE(shown("Vibration On Icon"));
}

TEST_F(SettingTest, StoredDefaultsLeaveTheTogglesOnAndTheSoundsPlaying) {
    openMain();
    EXPECT_TRUE(setting().SoundToggle->isOn());
    EXPECT_TRUE(setting().VibrationToggle->isOn());
    EXPECT_FALSE(world.logged("SoundEnable"));
    EXPECT_TRUE(source("Speaker").isPlaying());
    EXPECT_FALSE(setting().settingIsOpen);
}

// Switching the sound off stops the music with every other source; switching it on again
// brings the music back, unless the music itself is switched off in the overlay.
TEST_F(SettingTest, SoundSwitchedBackOnBringsBackTheMusicStoppedWithIt) {
    openMain();
    // The music need not be playing as soon as the scene opens, so the test waits up to 600
    // frames, ten seconds at 1/60 second each.
    ASSERT_TRUE(world.stepUntil([&] { return source("Music").isPlaying(); }, 600));
    // The order matters: the pass with music off switches it off in the overlay and leaves it so,
    // which would spoil a later pass that expects the music back.
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        if (!musicOn) UI_SettingController::Instance->MusicOnOff();
        setting().SoundToggle->setIsOn(false);
        EXPECT_FALSE(source("Music").isPlaying());
        EXPECT_FALSE(source("Speaker").isPlaying());
        setting().SoundToggle->setIsOn(true);
        EXPECT_EQ(source("Music").isPlaying(), musicOn);
        EXPECT_FALSE(source("Speaker").isPlaying()) << "only the overlay's music comes back";
    }
}

TEST_F(SettingTest, TapsOnTheOpenPanelKeepItOpenTapsElsewhereCloseItTapsWhileClosedDoNothing) {
    openMain();
    shell.tapAt({500, 60}); // nothing there, panel closed
    EXPECT_FALSE(setting().settingIsOpen);
    // \"Closed\" is the resting state before the first opening; \"Close\", expected further down,
    // is the state entered by closing an open panel.
    EXPECT_EQ(animatorState(), "Closed");

    shell.tapOn("Setting Open Button");
    EXPECT_TRUE(setting().settingIsOpen);
    EXPECT_EQ(animatorState(), "Open");
    // Half a second lets the slide finish, so that the taps below aim at the controls in their
    // final places.
    world.stepSeconds(0.5);

    shell.tapOn("Vibration");
    EXPECT_TRUE(setting().settingIsOpen);
    EXPECT_EQ(world.prefs().getInt("Vibration"), 1);
    EXPECT_TRUE(shown("Vibration Off Icon"));
    shell.tapOn("Sound");
    EXPECT_EQ(world.prefs().getInt("Sound"), 1);
    EXPECT_FALSE(source("Speaker").isPlaying());
    shell.tapOn("Title");
    EXPECT_TRUE(setting().settingIsOpen) << "the panel's own background counts as its user interface";

    shell.tapAt({500, 60});
    EXPECT_FALSE(setting().settingIsOpen);
    EXPECT_EQ(animatorState(), "Close");
    world.stepSeconds(0.5);
    // The panel is closed again by now, and the same tap that closed it must not open it.
    shell.tapAt({500, 60});
    EXPECT_FALSE(setting().settingIsOpen);
}

TEST_F(SettingTest, TheOpenButtonClosesTheOpenPanelExactlyOnce) {
    openMain();
    shell.tapOn("Setting Open Button");
    world.stepSeconds(0.5);
    // This tap could count twice, once for the button and once as a tap outside the panel. If both
    // acted, the panel would close and open again, so a closed panel shows that one of them did.
    shell.tapOn("Setting Open Button");
    EXPECT_FALSE(setting().settingIsOpen);
    EXPECT_EQ(animatorState(), "Close");
}

TEST_F(SettingTest, TogglesWriteTheirKeysAndSkipMissingImagesAndAnimator) {
    world.createObject("Speaker").addComponent<cb::AudioSource>();
    // This panel has no toggles, images or animator assigned, so its handlers are called directly
    // and must cope with the gaps.
    Setting& bare = world.createObject("Bare panel").addComponent<Setting>();
    bare.OnSoundChanged(false);
    bare.OnVibrationChanged(false);
    EXPECT_EQ(world.prefs().getInt("Sound"), 1);
    EXPECT_EQ(world.prefs().getInt("Vibration"), 1);
    bare.OnSoundChanged(true);
    bare.OnVibrationChanged(true);
    EXPECT_EQ(world.prefs().getInt("Sound"), 0);
    EXPECT_EQ(world.prefs().getInt("Vibration"), 0);
    // The whole log is compared: the sound handler writes one line per call, the vibration handler
    // none, and the missing parts are not reported.
    EXPECT_EQ(world.logLines(), (std::vector<std::string>{"False", "True"}));
    // The open flag changes even without an animator to move the panel.
    bare.ToggleAnimator();
    EXPECT_TRUE(bare.settingIsOpen);
}

TEST_F(SettingTest, PointerIsOverTheUserInterfaceOnlyAboveElementsOnTheUiLayer) {
    cb::ui::Canvas& canvas = cb::ui::UiFactory::canvas(world, "Canvas");
    for (auto [name, x, layer] :
         {std::tuple{"On UI layer", 0.0f, cb::Layers::UI}, {"On default layer", 540.0f, cb::Layers::Default}}) {
        cb::ui::Image& image = cb::ui::UiFactory::panel(name, canvas.gameObject(), cb::Color());
        cb::ui::RectTransform& rect = cb::ui::RectTransform::of(image.gameObject());
        rect.anchorAt(cb::Vec2(0), cb::Vec2(400));
        // The second panel starts 540 units to the right and the first is 400 wide, so they do not
        // overlap and a pointer position can hit one of them at most.
        rect.anchoredPosition = cb::Vec2(x, 0);
        image.gameObject().setLayer(layer);
    }
    Setting& panel = world.createObject("Panel").addComponent<Setting>();
    const auto overAt = [&](cb::Vec2 screen) {
        world.input().pointerMove(screen);
        // The frame lets the world take in the new pointer position before the panel is asked.
        world.step();
        return panel.IsPointerOverUIElement();
    };
    EXPECT_TRUE(overAt({100, 100}));
    EXPECT_FALSE(overAt({370, 100})) << "a hit on a graphic that is not on layer 5";
    EXPECT_FALSE(overAt({500, 800})) << "no hit at all";
}

} // namespace
