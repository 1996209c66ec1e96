/*
 * Builds draw lists from small scenes and checks the order, colour and place of the quads. Changes
 * to the scene show in the next list without a world step; a step is taken only where pointer
 * input has to reach a control.
 */
#include "platform/engine/ui/UiRenderSystem.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

// The quads are returned by value, because the list that holds them ends with the call.
std::vector<ScreenQuad> drawn(testing::UiTestScene& scene) {
    UiDrawList list;
    scene.world.system<UiRenderSystem>().buildDrawList(list);
    return list.quads();
}

TEST(UiRenderSystem, DrawsInHierarchyOrderWithGroupAlphaAndControlTint) {
    testing::UiTestScene scene;
    // This canvas is created before the other images, yet its sorting order of 2 against 0 must
    // put it last.
    GameObject& top = scene.makeCanvas("Top", 2);
    scene.image("OnTop", Rect{0, 0, 10, 10}, &top).color = Color(0, 0, 1);
    Image& panel = scene.image("Panel", Rect{0, 0, 400, 400});
    panel.color = Color(1, 0, 0, 0.8f);
    // The group fades its own object as well as its children: the panel's 0.8 becomes 0.4 and the
    // face's 1 becomes 0.5.
    panel.gameObject().addComponent<CanvasGroup>().alpha = 0.5f;
    Image& face = scene.image("Face", Rect{10, 10, 100, 100}, &panel.gameObject());
    auto& button = face.gameObject().addComponent<Button>();
    // The inactive object adds no quad, so five images give four.
    scene.image("Hidden", Rect{0, 0, 10, 10}).gameObject().setActive(false);
    scene.image("Last", Rect{0, 0, 10, 10}).color = Color(0, 1, 0);

    auto quads = drawn(scene);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].color, Color(1, 0, 0, 0.4f));
    EXPECT_EQ(quads[1].color, Color(1, 1, 1, 0.5f)) << "the face: normal tint, faded by the group";
    EXPECT_EQ(quads[2].color, Color(0, 1, 0));
    EXPECT_EQ(quads[3].color, Color(0, 0, 1)) << "the higher canvas last";

    // The face covers 5 to 55 pixels each way and the two small images end at 5, so the press can
    // only land on the face.
    scene.world.input().pointerDown({20, 20});
    scene.world.step();
    quads = drawn(scene);
    const Color pressed = button.colors.pressedColor;
    EXPECT_EQ(quads[1].color, Color(pressed.r, pressed.g, pressed.b, 0.5f));
}

TEST(UiRenderSystem, TextIsPlacedByItsAlignmentInsideItsRectangle) {
    testing::UiTestScene scene;
    Text& label = scene.box("Label", Rect{100, 100, 800, 200}).addComponent<Text>(); // screen (50, 50) 400 x 100
    label.text = "Hello";
    label.fontSize = 40; // 20 pixels on screen
    struct Case {
        TextAnchor anchor;
        float left, bottom, right, top; // what the glyphs' bounds must touch or stay within
    };
    for (auto anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        label.alignment = anchor;
        const auto quads = drawn(scene);
        ASSERT_EQ(quads.size(), 5u);
        // Only x and y of `bounds` are widened below. The right and top edges are tracked apart,
        // so its width and height remain those of the first glyph.
        Rect bounds = quads[0].rect;
        float right = 0, top = 0;
        for (const ScreenQuad& q : quads) {
            bounds.x = std::min(bounds.x, q.rect.x);
            bounds.y = std::min(bounds.y, q.rect.y);
            right = std::max(right, q.rect.x + q.rect.width);
            top = std::max(top, q.rect.y + q.rect.height);
            EXPECT_EQ(q.image, label.activeFont()->image());
        }
        // Less than 21 pixels from lowest to highest edge shows that the font size was scaled from
        // canvas units to pixels.
        EXPECT_LT(top - bounds.y, 21.0f);
        if (anchor == TextAnchor::UpperLeft) {
            EXPECT_NEAR(bounds.x, 50.0f, 3.0f);
            EXPECT_NEAR(top, 150.0f, 3.0f);
        } else if (anchor == TextAnchor::MiddleCenter) {
            EXPECT_NEAR((bounds.x + right) / 2, 250.0f, 2.0f);
            EXPECT_NEAR((bounds.y + top) / 2, 100.0f, 4.0f);
        } else {
            EXPECT_NEAR(right, 450.0f, 3.0f);
            // No letter of "Hello" reaches below the baseline, so the glyphs may end a little
            // above the rectangle's bottom at 50; hence a range and not a single value.
            EXPECT_GT(bounds.y, 49.0f);
            EXPECT_LT(bounds.y, 56.0f);
        }
    }
}

} // namespace
} // namespace cb::ui
