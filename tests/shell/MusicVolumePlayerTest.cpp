/*
 * Checks that a volume slider takes its starting value from an audio source and passes later
 * changes back to it. The source is either on the slider's own object or the music of the settings
 * overlay; with neither, the component logs a report. The first and last tests build a lone
 * slider, the middle one uses the real panel and overlay templates across a scene change.
 */
#include "shell/MusicVolumePlayer.h"

#include <gtest/gtest.h>

#include "platform/engine/ui.h"

#include "shell/ShellTemplates.h"
#include "shell/UI_SettingController.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

TEST(MusicVolumePlayer, TheSliderSetsTheVolumeOfTheSourceOnItsOwnObject) {
    cb::TestWorld world;
    cb::ui::Canvas& canvas = cb::ui::UiFactory::canvas(world, "Canvas");
    cb::ui::Slider& slider = cb::ui::UiFactory::slider("Volume", canvas.gameObject(), 0, 1, 0.5f);
    cb::AudioSource& own = slider.gameObject().addComponent<cb::AudioSource>();
    // 0.8 differs from the slider's initial 0.5, so finding 0.8 on the slider proves that the
    // value came from the source.
    own.setVolume(0.8f);
    MusicVolumePlayer& player = slider.gameObject().addComponent<MusicVolumePlayer>();
    world.step();
    EXPECT_EQ(player.adSource.get(), &own);
    EXPECT_FLOAT_EQ(slider.value(), 0.8f) << "the slider shows the volume it controls";
    slider.setValue(0.3f);
    // The handler is called by hand here; in the panel test below, setValue alone has to reach the
    // music.
    player.OnValuechangeSetSoundVolume();
    EXPECT_FLOAT_EQ(own.volume(), 0.3f);
}

TEST(MusicVolumePlayer, ThePanelsSliderSetsTheOverlaysMusic) {
    shelltest::ShellWorld shell;
    shell.scenes(
        [](cb::World& w, const std::string& name) {
            if (name == "Main") addSettingPanel(cb::ui::UiFactory::canvas(w, "Canvas").gameObject());
        },
        "mainScreen");
    // The overlay is made in \"mainScreen\" and has to survive the change to \"Main\", where the
    // panel's slider looks for its music.
    shell.world.instantiate(settingsOverlayTemplate({.musicVolume = 0.6f}));
    shell.world.loadScene("Main");
    shell.world.step(2);
    cb::AudioSource& music = *UI_SettingController::Instance->musicOb->getComponent<cb::AudioSource>();
    auto& slider = *shell.world.find("Music Volume")->getComponent<cb::ui::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    slider.setValue(0.25f);
    EXPECT_FLOAT_EQ(music.volume(), 0.25f);
}

TEST(MusicVolumePlayer, WithoutASourceAnywhereTheSliderIsReported) {
    cb::TestWorld world;
    cb::ui::Canvas& canvas = cb::ui::UiFactory::canvas(world, "Canvas");
    cb::ui::Slider& slider = cb::ui::UiFactory::slider("Volume", canvas.gameObject(), 0, 1, 0.5f);
    MusicVolumePlayer& player = slider.gameObject().addComponent<MusicVolumePlayer>();
    world.step();
    player.OnValuechangeSetSoundVolume();
    // Both the start and the handler call run without a source, yet the count is 1: the report is
    // not repeated.
    EXPECT_EQ(world.logCount("MusicVolumePlayer on \"Volume\" needs a slider and an audio source"), 1u);
}

} // namespace
