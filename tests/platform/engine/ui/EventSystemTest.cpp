/*
 * Checks what lies under a screen point and what a press there does. The raycast tests compare the
 * ordered hit list while sorting order, hierarchy, activity and canvas groups change. The pointer
 * tests feed presses, moves and releases into the world's input and step it, then look at clicks,
 * pressed look and selection. Rectangles are given in canvas units and pointer positions in screen
 * pixels, two units to a pixel.
 */
#include "platform/engine/ui/EventSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

// Lists the hit objects by name in the order the raycast returns them, so a comparison checks
// order as well as membership.
std::vector<std::string> hitNames(testing::UiTestScene& scene, Vec2 screen) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : scene.world.system<EventSystem>().raycastAll(screen))
        names.push_back(hit.gameObject->name());
    return names;
}

using Names = std::vector<std::string>;

TEST(EventSystemRaycast, AllHitsTopmostFirstAcrossSiblingsChildrenAndCanvases) {
    testing::UiTestScene scene;
    GameObject& back = scene.makeCanvas("Back", -1);
    scene.image("Underlay", Rect{0, 0, 1080, 1920}, &back);
    Image& panel = scene.image("Panel", Rect{0, 0, 400, 400});
    scene.image("Icon", Rect{50, 50, 100, 100}, &panel.gameObject());
    scene.image("Later", Rect{100, 100, 400, 400});
    GameObject& front = scene.makeCanvas("Front", 5);
    scene.image("Popup", Rect{0, 0, 200, 200}, &front);

    // Screen (60, 60) is canvas (120, 120): inside every box.
    EXPECT_EQ(hitNames(scene, {60, 60}), (Names{"Popup", "Later", "Icon", "Panel", "Underlay"}));
    // Canvas (300, 300) is past the 200-unit Popup and past Icon, which ends at 150, but still
    // inside Later, Panel and Underlay.
    EXPECT_EQ(hitNames(scene, {150, 150}), (Names{"Later", "Panel", "Underlay"}));
    EXPECT_EQ(hitNames(scene, {10, 10}), (Names{"Popup", "Panel", "Underlay"}));
}

TEST(EventSystemRaycast, SkipsNonTargetsInactiveAndDisabledGraphicsAndReportsLayers) {
    testing::UiTestScene scene;
    scene.image("Base", Rect{0, 0, 400, 400});
    scene.image("Decor", Rect{0, 0, 400, 400}).raycastTarget = false;
    scene.image("Hidden", Rect{0, 0, 400, 400}).gameObject().setActive(false);
    scene.image("Off", Rect{0, 0, 400, 400}).setEnabled(false);
    Image& parent = scene.image("ClosedPanel", Rect{0, 0, 400, 400});
    // This child is active itself; it drops out of the hits because its parent is inactive.
    scene.image("InClosed", Rect{0, 0, 100, 100}, &parent.gameObject());
    parent.gameObject().setActive(false);
    Image& world = scene.image("WorldLayer", Rect{0, 0, 400, 400});
    // The layer does not filter the raycast. It is passed along in the result, so a caller that
    // cares about layers has to check it there.
    world.gameObject().setLayer(Layers::Default);

    const auto hits = scene.world.system<EventSystem>().raycastAll({20, 20});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "WorldLayer");
    EXPECT_EQ(hits[0].layer, Layers::Default);
    EXPECT_EQ(hits[1].gameObject->name(), "Base");
    EXPECT_EQ(hits[1].layer, Layers::UI);
    EXPECT_EQ(hits[1].graphic.get(), scene.world.find("Base")->getComponent<Image>());
    EXPECT_TRUE(hitNames(scene, {300, 300}).empty());

    scene.canvasObject.getComponent<Canvas>()->setEnabled(false);
    EXPECT_TRUE(hitNames(scene, {20, 20}).empty()) << "a disabled canvas is not hit";
}

TEST(EventSystemRaycast, CanvasGroupThatDoesNotBlockLetsHitsThrough) {
    testing::UiTestScene scene;
    scene.image("Below", Rect{0, 0, 400, 400});
    Image& overlay = scene.image("Overlay", Rect{0, 0, 400, 400});
    scene.image("OverlayChild", Rect{0, 0, 100, 100}, &overlay.gameObject());
    auto& group = overlay.gameObject().addComponent<CanvasGroup>();
    EXPECT_EQ(hitNames(scene, {20, 20}), (Names{"OverlayChild", "Overlay", "Below"}));
    // The group covers its own object and the child below it, so both vanish from the hits at
    // once.
    group.blocksRaycasts = false;
    EXPECT_EQ(hitNames(scene, {20, 20}), (Names{"Below"}));
    group.setEnabled(false);
    EXPECT_EQ(hitNames(scene, {20, 20}).size(), 3u) << "a disabled group has no effect";
}

// Counts presses the way a toy's per-frame handler sees them.
struct PressCounter : Component {
    int presses = 0;
    // Reads the raw input instead of going through the event system, so it counts a press whether
    // or not a control took it.
    void onUpdate() override { presses += world().input().pointerPressedThisFrame() ? 1 : 0; }
};

struct ButtonScene : testing::UiTestScene {
    // The listener bound in makeButton captures this and touches clicks, which is initialised only
    // afterwards. That works because nothing clicks during construction, and it means the scene
    // must not be copied or moved.
    Button& button = makeButton();
    int clicks = 0;

    Button& makeButton() {
        Image& face = image("Button", Rect{100, 100, 300, 120}); // screen (50, 50) to (200, 110)
        auto& b = face.gameObject().addComponent<Button>();
        // The label's rectangle is relative to the button: canvas (120, 120) to (220, 180), screen
        // (60, 60) to (110, 90). A tap at (70, 70) thus lands on the label and has to reach the
        // button through its parent.
        image("Label", Rect{20, 20, 100, 60}, &face.gameObject());
        b.onClick.addListener([this] { ++clicks; });
        return b;
    }
};

TEST(EventSystemPointer, PressAndReleaseInsideClickAndTheToyBelowStillSeesThePress) {
    ButtonScene scene;
    auto& toy = scene.world.createObject("Toy").addComponent<PressCounter>();
    scene.tap({70, 70}); // on the label, a child of the button
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(toy.presses, 1);
    EXPECT_EQ(scene.world.system<EventSystem>().currentSelectedGameObject(), &scene.button.gameObject());

    scene.world.input().pointerDown({70, 70});
    scene.world.step();
    EXPECT_TRUE(scene.button.isPressed());
    scene.world.input().pointerMove({300, 300});
    scene.world.step();
    EXPECT_FALSE(scene.button.isPressed()) << "pressed look only while the pointer is over it";
    scene.world.input().pointerUp({300, 300});
    scene.world.step();
    EXPECT_EQ(scene.clicks, 1) << "released elsewhere: no click";

    // Nothing lies under this point, so the tap clears the selection. The toy counts it as its
    // third press, after the first tap and the press that was dragged off.
    scene.tap({300, 300});
    EXPECT_EQ(scene.world.system<EventSystem>().currentSelectedGameObject(), nullptr);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(toy.presses, 3);
}

TEST(EventSystemPointer, NonInteractableControlsIgnoreClicksAndStillStopThePress) {
    ButtonScene scene;
    auto& group = scene.button.gameObject().addComponent<CanvasGroup>();
    group.interactable = false;
    scene.tap({70, 70});
    EXPECT_EQ(scene.clicks, 0);
    // The button's own interactable flag is still true here; the group alone is enough to give it
    // the disabled tint.
    EXPECT_EQ(scene.button.currentTint(), scene.button.colors.disabledColor);

    group.interactable = true;
    scene.button.interactable = false;
    scene.tap({70, 70});
    EXPECT_EQ(scene.clicks, 0);

    // A non-interactable control on top still takes the press: the one below gets nothing.
    scene.button.interactable = true;
    Image& cover = scene.image("Cover", Rect{0, 0, 600, 600});
    cover.gameObject().addComponent<Button>().interactable = false;
    scene.tap({70, 70});
    EXPECT_EQ(scene.clicks, 0);
    // Once the cover is no raycast target, the same tap passes through it and clicks the button
    // beneath.
    cover.raycastTarget = false;
    scene.tap({70, 70});
    EXPECT_EQ(scene.clicks, 1);
}

TEST(EventSystemPointer, AClickHandlerMayDestroyItsButton) {
    ButtonScene scene;
    // Destroys the button, and with it the event and the very listener that is running, so neither
    // the invoke nor the event system may touch them afterwards. From then on scene.button
    // dangles, and the test uses only the world and the click count.
    scene.button.onClick.addListener([&] { scene.world.destroyImmediate(scene.button.gameObject()); });
    scene.tap({70, 70});
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.world.find("Button"), nullptr);
    EXPECT_EQ(scene.world.system<EventSystem>().currentSelectedGameObject(), nullptr);
    scene.tap({70, 70});
    EXPECT_EQ(scene.clicks, 1);
}

} // namespace
} // namespace cb::ui
