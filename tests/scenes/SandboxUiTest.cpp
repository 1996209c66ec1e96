/*
 * Builds the sandbox's controls in a test world and works them with simulated presses. The fixture
 * adds the UI and steps once before each test, so that positions can be read, and taps are aimed
 * at the centre of a named object. Results are read back from the dialog's animator state, the
 * widgets' values and the list of sounds played. The sheet slides in and out, so a test steps 30
 * frames before it relies on where the sheet is.
 */
#include "scenes/SandboxUi.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"

namespace cb {
namespace {

class SandboxUiTest : public ::testing::Test {
protected:
    TestWorld world{WorldOptions{{540, 960}, 7, "", true}};

    void SetUp() override {
        world.buildScope([&] { addSandboxUi(world); });
        world.step();
    }
    Vec2 centreOf(const char* name) const { return *ui::RectTransform::screenCenterOf(*world.find(name)); }
    void tap(Vec2 p) {
        world.input().pointerDown(p);
        // Press and release each get their own frame, so the UI sees the pointer held before it
        // goes up.
        world.step();
        world.input().pointerUp(p);
        world.step();
    }
    void tap(const char* name) { tap(centreOf(name)); }
    ui::Animator& dialog() const { return *world.find("Dialog")->getComponent<ui::Animator>(); }
    size_t pings() const {
        size_t n = 0;
        for (const auto& s : world.findSystem<AudioSystem>()->played())
            n += s.clip == "ping" && s.object == "Play Sound";
        return n;
    }
};

TEST_F(SandboxUiTest, ControlsOpenTheSheetWhoseButtonPlaysASoundUnlessSoundIsOff) {
    EXPECT_EQ(dialog().currentStateName(), "Hidden");
    EXPECT_LT(centreOf("Sheet").y, 0.0f) << "the sheet waits below the screen";
    tap("Controls Button");
    world.step(30);
    EXPECT_EQ(dialog().currentStateName(), "In");
    EXPECT_GT(centreOf("Sheet").y, 200.0f);

    tap("Play Sound");
    EXPECT_EQ(pings(), 1u);
    tap("Sound");
    EXPECT_FALSE(world.find("Sound")->getComponent<ui::Toggle>()->isOn());
    tap("Play Sound");
    EXPECT_EQ(pings(), 1u);

    tap(Vec2(270, 900)); // the dimmed backdrop above the sheet
    world.step(30);
    EXPECT_EQ(dialog().currentStateName(), "Out");
    EXPECT_LT(centreOf("Sheet").y, 0.0f);
    tap("Controls Button");
    EXPECT_EQ(dialog().currentStateName(), "In") << "closed, the dialog lets presses through to the title bar";
}

TEST_F(SandboxUiTest, TheSliderDrivesBothRingsAndThePercentage) {
    tap("Controls Button");
    world.step(30);
    // Read only after the sheet has come to rest, since the track moves with it.
    const Rect track = ui::RectTransform::of(*world.find("Handle Slide Area")).screenRect();
    const float y = track.center().y;
    world.input().pointerDown({track.x + 5, y});
    world.step();
    world.input().pointerMove({track.x + track.width * 0.25f, y});
    world.input().pointerUp({track.x + track.width * 0.25f, y});
    world.step();
    // A quarter of the track gives 25 because the slider counts in percent, while the rings' fill
    // is a fraction, 0.25.
    EXPECT_EQ(world.find("Amount")->getComponent<ui::Slider>()->value(), 25.0f);
    EXPECT_EQ(world.find("Percent")->getComponent<ui::Text>()->text, "25%");
    for (const char* ring : {"Title Ring", "Dial"})
        EXPECT_FLOAT_EQ(
            world.find(ring)->transform().find("Fill")->gameObject().getComponent<ui::Image>()->fillAmount(), 0.25f)
            << ring;
}

} // namespace
} // namespace cb
