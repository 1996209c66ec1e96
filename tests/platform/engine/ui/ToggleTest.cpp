/*
 * Checks how a Toggle changes through code and through taps, when it notifies and whether its mark
 * shows. The listener records each notified state in `events`, so the length of that list tells a
 * silent change from an announced one.
 */
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

struct ToggleScene : testing::UiTestScene {
    Image& box = image("Toggle", Rect{0, 0, 200, 200}); // screen (0, 0) to (100, 100)
    Image& mark = image("Checkmark", Rect{50, 50, 100, 100}, &box.gameObject());
    // This initialiser runs before `events` is constructed, so makeToggle may register the
    // listener but must not cause a change that calls it.
    Toggle& toggle = makeToggle();
    std::vector<bool> events;

    Toggle& makeToggle() {
        auto& t = box.gameObject().addComponent<Toggle>();
        t.graphic = &mark;
        t.onValueChanged.addListener([this](bool on) { events.push_back(on); });
        return t;
    }
};

TEST(Toggle, SettingInCodeFiresOnlyOnChangeAndWithoutNotifyIsSilent) {
    ToggleScene scene;
    ASSERT_TRUE(scene.toggle.isOn());
    scene.toggle.setIsOn(true);
    EXPECT_TRUE(scene.events.empty());
    scene.toggle.setIsOn(false);
    scene.toggle.setIsOn(false);
    EXPECT_EQ(scene.events, std::vector<bool>{false});
    EXPECT_FALSE(scene.mark.enabled()) << "the check mark shows only while on";

    scene.toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(scene.toggle.isOn());
    EXPECT_TRUE(scene.mark.enabled());
    EXPECT_EQ(scene.events.size(), 1u);
}

TEST(Toggle, AClickFlipsItWhileInteractable) {
    ToggleScene scene;
    // (20, 20) is on the box but outside the mark, which covers 25 to 75 pixels. The toggle starts
    // on, so the first tap turns it off.
    scene.tap({20, 20});
    scene.tap({20, 20});
    EXPECT_EQ(scene.events, (std::vector<bool>{false, true}));
    scene.toggle.interactable = false;
    scene.tap({20, 20});
    EXPECT_TRUE(scene.toggle.isOn());
    EXPECT_EQ(scene.events.size(), 2u);
}

} // namespace
} // namespace cb::ui
