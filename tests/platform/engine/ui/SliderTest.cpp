/*
 * Drives a Slider through code and through simulated touches, and checks its value, its
 * notifications and the layout of its fill and handle. Each test builds its own SliderScene, whose
 * listener appends each notified value to `events`. Pointer calls are followed by world.step()
 * before the value is read, while values set in code can be read at once.
 */
#include "platform/engine/ui/Slider.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

// A horizontal slider 400 x 40 screen pixels from (50, 100), with a fill and a handle that
// slide across the whole track.
struct SliderScene : testing::UiTestScene {
    // Members are initialised in declaration order and later ones use earlier ones as owner or
    // parent, so this order matters. Rectangles are in canvas units, half a pixel each: 100, 200,
    // 800, 80 becomes 50, 100, 400, 40.
    Image& track = image("Slider", Rect{100, 200, 800, 80});
    Slider& slider = track.gameObject().addComponent<Slider>();
    GameObject& fillArea = box("Fill Area", Rect{0, 0, 800, 80}, &track.gameObject());
    Image& fill = image("Fill", Rect{0, 0, 0, 0}, &fillArea);
    GameObject& handleArea = box("Handle Slide Area", Rect{0, 0, 800, 80}, &track.gameObject());
    Image& handle = image("Handle", Rect{0, 0, 40, 80}, &handleArea);
    std::vector<float> events;

    SliderScene() {
        RectTransform::of(fill.gameObject()).stretch();
        RectTransform& h = RectTransform::of(handle.gameObject());
        // Both anchors sit at x 0 and span the height, so the 40 in sizeDelta is a width and its 0
        // adds nothing to the height.
        h.setAnchors(Vec2(0, 0), Vec2(0, 1));
        h.pivot = Vec2(0.5f);
        h.anchoredPosition = Vec2(0.0f);
        h.sizeDelta = Vec2(40, 0);
        slider.fillRect = &RectTransform::of(fill.gameObject());
        slider.handleRect = &h;
        slider.onValueChanged.addListener([this](float v) { events.push_back(v); });
    }
};

TEST(Slider, ValueIsClampedAndRoundedToWholeNumbersAndFiresOnChangeOnly) {
    struct Case {
        float set;
        float value;
    };
    SliderScene scene;
    scene.slider.setMinValue(10);
    scene.slider.setMaxValue(20);
    scene.slider.setWholeNumbers(true);
    // Changing the range can itself move the value and notify, so the record starts afresh here.
    scene.events.clear();
    // Halves go to the even neighbour.
    for (const Case& c :
         {Case{14.4f, 14}, Case{14.6f, 15}, Case{16.5f, 16}, Case{17.5f, 18}, Case{-3, 10}, Case{99, 20}}) {
        // Each case ends on a value different from the one before, so six calls must give six
        // events.
        scene.slider.setValue(c.set);
        EXPECT_EQ(scene.slider.value(), c.value) << c.set;
    }
    EXPECT_EQ(scene.events, (std::vector<float>{14, 15, 16, 18, 10, 20}));
    // 20.2 is clamped to 20, the value already held, so it counts as no change.
    scene.slider.setValue(20.2f);
    EXPECT_EQ(scene.events.size(), 6u) << "the same value again sends nothing";

    scene.slider.setValueWithoutNotify(12);
    EXPECT_EQ(scene.slider.value(), 12);
    EXPECT_EQ(scene.events.size(), 6u);

    scene.slider.setMaxValue(11);
    EXPECT_EQ(scene.slider.value(), 11) << "a narrower range moves the value and says so";
    EXPECT_EQ(scene.events.back(), 11);

    scene.slider.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(scene.slider.value(), 11);
    EXPECT_TRUE(scene.world.logged("Slider \"Slider\": value is NaN; ignored"));
}

TEST(Slider, FractionalValuesAndTheVisualsFollowTheValue) {
    SliderScene scene;
    scene.slider.setValue(0.25f);
    EXPECT_FLOAT_EQ(scene.slider.normalizedValue(), 0.25f);
    const Rect fill = RectTransform::of(scene.fill.gameObject()).screenRect();
    // A quarter of the 400 pixel track is 100, which puts the handle's centre at 50 + 100 = 150.
    EXPECT_FLOAT_EQ(fill.x, 50.0f);
    EXPECT_FLOAT_EQ(fill.width, 100.0f);
    EXPECT_FLOAT_EQ(RectTransform::of(scene.handle.gameObject()).screenRect().center().x, 150.0f);
}

TEST(Slider, PressAndDragSetTheValueAlongTheTrack) {
    SliderScene scene;
    scene.slider.setMaxValue(100);
    scene.slider.setWholeNumbers(true);
    scene.events.clear();
    scene.world.input().pointerDown({150, 120}); // a quarter along, off the handle
    scene.world.step();
    EXPECT_EQ(scene.slider.value(), 25);
    // (351 - 50) / 400 of 100 is 75.25, rounded to 75.
    scene.world.input().pointerMove({351, 500}); // dragging off the track still follows x
    scene.world.step();
    EXPECT_EQ(scene.slider.value(), 75);
    // The last move and the lift fall in one step, and the move must still count. 900 is past the
    // track's end at 450, so the value stops at 100.
    scene.world.input().pointerMove({900, 500});
    scene.world.input().pointerUp({900, 500});
    scene.world.step();
    EXPECT_EQ(scene.slider.value(), 100);
    EXPECT_EQ(scene.events, (std::vector<float>{25, 75, 100}));

    // A press on the handle keeps its offset: the value does not jump.
    scene.slider.setValue(50); // handle centred at x 250
    // The handle is 20 pixels wide and covers 240 to 260, so this press grips it 8 pixels right of
    // its centre.
    scene.world.input().pointerDown({258, 120});
    scene.world.step();
    EXPECT_EQ(scene.slider.value(), 50);
    // Less the 8 pixel grip the centre goes to 290, and (290 - 50) / 400 gives 60.
    scene.world.input().pointerMove({298, 120});
    scene.world.step();
    EXPECT_EQ(scene.slider.value(), 60);
}

} // namespace
} // namespace cb::ui
