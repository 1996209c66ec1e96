/*
 * Checks the button that mutes a group of sounds: a press sets the volume of each child source,
 * swaps the button's icon and stores the state under \"SOUNDS\", where 1 means muted and 0 or a
 * missing key means on. Menu builds such a scene around a preferences file, so two menus made one
 * after the other on the same path act as two launches. The last test works without Menu to cover
 * a missing group and a child without a source.
 */
#include "shell/SoundsButton.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui.h"

#include "shell/ShellIcons.h"
#include "shell/ShellTemplates.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

// A menu with a group of three sounds and the button that mutes them, in a world whose
// preferences live in `prefsPath`, as they do across launches.
struct Menu {
    explicit Menu(const std::string& prefsPath) : world(cb::WorldOptions{{540, 960}, 3, prefsPath, true}) {
        // Outside a build scope a component starts as soon as it is added, as the missing-group
        // report in the last test shows. The scope lets the button receive its group first.
        world.buildScope([&] {
            cb::GameObject& group = world.createObject("Sounds");
            for (const char* name : {"Birds", "Rain", "Chimes"})
                world.createObject(name, &group.transform()).addComponent<cb::AudioSource>();
            button = &addSoundsButton(cb::ui::UiFactory::canvas(world, "Canvas").gameObject(), group);
        });
    }
    // Volumes come in child order: Birds, Rain, Chimes. Each child must have a source, since the
    // pointer is not checked.
    std::vector<float> volumes() {
        std::vector<float> out;
        for (cb::Transform* child : world.find("Sounds")->transform().children())
            out.push_back(child->gameObject().getComponent<cb::AudioSource>()->volume());
        return out;
    }
    void press() {
        world.tap(*cb::ui::RectTransform::screenCenterOf(button->gameObject()));
        world.step(2);
    }

    cb::TestWorld world;
    // The null initialiser runs before the constructor's body, which then fills in the real
    // button.
    SoundsButton* button = nullptr;
};

class SoundsButtonTest : public ::testing::Test {
protected:
    // A file of this test's own: tests run side by side, in other checkouts too.
    const cb::test::TempFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    const std::string path = folder.file("prefs.json");
};

using Volumes = std::vector<float>;

TEST_F(SoundsButtonTest, TwoPressesReturnToTheFirstStateAndStoreItAndARestartShowsTheStoredState) {
    {
        // The inner block destroys this menu before the restarted one opens the same file.
        Menu menu(path);
        EXPECT_TRUE(menu.button->IsSoundOn()) << "no stored state reads as on";
        EXPECT_EQ(menu.volumes(), (Volumes{1, 1, 1}));
        menu.press();
        EXPECT_FALSE(menu.button->IsSoundOn());
        EXPECT_EQ(menu.volumes(), (Volumes{0, 0, 0}));
        EXPECT_EQ(menu.button->image->sprite, ShellIcons::speakerOff());
        EXPECT_EQ(menu.world.prefs().getInt("SOUNDS"), 1);
        menu.press();
        EXPECT_TRUE(menu.button->IsSoundOn());
        EXPECT_EQ(menu.volumes(), (Volumes{1, 1, 1}));
        EXPECT_EQ(menu.button->image->sprite, ShellIcons::speaker());
        // A missing key also reads as on, so the value 0 alone would not prove that the second
        // press stored anything.
        ASSERT_TRUE(menu.world.prefs().hasKey("SOUNDS"));
        EXPECT_EQ(menu.world.prefs().getInt("SOUNDS"), 0);
        // The third press leaves the muted state behind. A restart that ignored the file would
        // come up with sound on and fail below.
        menu.press();
    }
    Menu restarted(path);
    EXPECT_FALSE(restarted.button->IsSoundOn());
    EXPECT_EQ(restarted.volumes(), (Volumes{0, 0, 0}));
    EXPECT_EQ(restarted.button->image->sprite, ShellIcons::speakerOff());
}

TEST_F(SoundsButtonTest, ChildrenWithoutAudioSourceAndAMissingGroupAreReported) {
    cb::TestWorld world;
    cb::GameObject& group = world.createObject("Group");
    world.createObject("Label", &group.transform());
    world.createObject("Bell", &group.transform()).addComponent<cb::AudioSource>().setVolume(0.5f);
    SoundsButton& button = world.createObject("Button").addComponent<SoundsButton>();
    EXPECT_EQ(world.logCount("SoundsButton on \"Button\" has no soundsParent"), 1u);
    button.soundsParent = &group;
    // Label comes before Bell in the group, so Bell falling from 0.5 to 0 shows that a child
    // without a source is reported and then passed over.
    button.SetSounds(0);
    EXPECT_EQ(world.logCount("SoundsButton: \"Label\" has no AudioSource"), 1u);
    EXPECT_FLOAT_EQ(world.find("Bell")->getComponent<cb::AudioSource>()->volume(), 0.0f);
}

} // namespace
