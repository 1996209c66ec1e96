// Panels that cover a toy own the touches that land on them: a finger on the open settings
// dialog pops no bubble underneath, while its own buttons still work, and the panel draws
// above the gear button and the banner.
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/Modal.h"
#include "scenes/MainScene.h"
#include "scenes/PopitScene.h"
#include "shell/Setting.h"
#include "shell/ShellTemplates.h"
#include "shell/UI_SettingController.h"
#include "toys/pop/Popit2D.h"

namespace cb {
namespace {

class ModalTouchTest : public ::testing::Test {
protected:
    TestWorld world;
    Popit2D* board = nullptr;
    GameObject* dialog = nullptr;
    GameObject* bubble = nullptr;

    void SetUp() override {
        world.addScene("Popit", [](World& w) {
            buildPopitScene(w);
            w.instantiate(settingsOverlayTemplate());
        });
        world.openScene(0);
        world.step(2);
        for (Popit2D* b : world.findObjectsOfType<Popit2D>()) board = b;
        ASSERT_NE(board, nullptr);
        bubble = &board->PopitsParent->child(0)->gameObject();
        dialog = &world.find("Setting Canvas")->transform().find("Setting Dialog")->gameObject();
    }
    Vec2 onScreen(const GameObject& object) const {
        return Vec2(Camera::main(world)->worldToScreenPoint(object.transform().position()));
    }
    Vec2 bubbleOnScreen() const { return onScreen(*bubble); }
    // Bubbles the open dialog leaves uncovered, farthest from it first.
    std::vector<GameObject*> uncoveredBubbles() const {
        const Rect covered = ui::RectTransform::of(*dialog).screenRect();
        std::vector<GameObject*> out;
        for (Transform* child : board->PopitsParent->children())
            if (!covered.contains(onScreen(child->gameObject()))) out.push_back(&child->gameObject());
        std::sort(out.begin(), out.end(), [&](GameObject* a, GameObject* b) {
            return glm::distance(onScreen(*a), covered.center()) > glm::distance(onScreen(*b), covered.center());
        });
        return out;
    }
    // Opens the gear's dialog and moves it over the bubble, as on a small screen.
    void openDialogOverTheBubble() {
        UI_SettingController::Instance->LoadSettingButton(*dialog);
        ASSERT_TRUE(dialog->activeInHierarchy());
        ui::RectTransform& rect = ui::RectTransform::of(*dialog);
        const Vec2 offset = bubbleOnScreen() - rect.screenRect().center();
        const float scale = dialog->getComponentInParent<ui::Canvas>()->scaleFactor();
        rect.anchoredPosition += offset / scale;
        world.step();
        ASSERT_TRUE(rect.screenRect().contains(bubbleOnScreen()));
    }
};

TEST_F(ModalTouchTest, AFingerOnTheOpenDialogPopsNothingUnderneath) {
    openDialogOverTheBubble();
    world.touch(1, bubbleOnScreen());
    world.step();
    world.touch(2, bubbleOnScreen() + Vec2(2, 0)); // and a finger dragged onto it from outside
    world.step(3);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(board->count, 0);
    world.lift(1);
    world.lift(2);
    world.step();

    // Closed, the same touch pops the bubble: the board was there all along.
    UI_SettingController::Instance->LoadSettingButton(*dialog);
    world.step();
    world.touch(3, bubbleOnScreen());
    world.step();
    EXPECT_FALSE(bubble->activeSelf());
}

// The pointer and every finger of one frame are judged each at its own point: only what lands
// on the dialog is hidden from the game.
TEST_F(ModalTouchTest, InOneFrameOnlyThePointsOnTheDialogAreHidden) {
    openDialogOverTheBubble();
    const std::vector<GameObject*> open = uncoveredBubbles();
    ASSERT_GE(open.size(), 3u);
    const Input& input = world.input();

    world.input().pointerDown(onScreen(*open[0]));
    world.touch(1, bubbleOnScreen());
    world.touch(2, onScreen(*open[1]));
    world.step();
    EXPECT_TRUE(input.pointerPressedThisFrame()) << "the pointer beside the dialog was hidden";
    EXPECT_TRUE(bubble->activeSelf()) << "a finger on the dialog reached the board";
    EXPECT_FALSE(open[1]->activeSelf()) << "a finger beside the dialog was hidden";
    world.input().pointerUp(onScreen(*open[0]));
    world.lift(1);
    world.lift(2);
    world.step();

    world.input().pointerDown(bubbleOnScreen());
    world.touch(3, onScreen(*open[2]));
    world.step();
    EXPECT_FALSE(input.pointerPressedThisFrame()) << "the pointer on the dialog reached the game";
    EXPECT_FALSE(open[2]->activeSelf()) << "a finger beside the dialog was hidden";
    EXPECT_EQ(board->count, 2);
}

TEST_F(ModalTouchTest, TheDialogsOwnButtonsStillAnswerTheMouse) {
    openDialogOverTheBubble();
    const bool soundWas = UI_SettingController::IsSoundOnn;
    GameObject& sound = dialog->transform().find("Sound Button")->gameObject();
    world.tap(*ui::RectTransform::screenCenterOf(sound));
    world.step(2);
    EXPECT_NE(UI_SettingController::IsSoundOnn, soundWas);
    EXPECT_EQ(board->count, 0);
}

// The slide-in settings panel lives in its scene's own canvas, below the overlay's canvas;
// as a modal it still covers the gear where the two meet.
TEST_F(ModalTouchTest, APanelFromALowerCanvasCoversTheGearAndSitsBelowAFullScreenAd) {
    GameObject& canvas = ui::UiFactory::canvas(world, "Scene Canvas", 0).gameObject();
    Setting& setting = addSettingPanel(canvas);
    GameObject& panel = setting.gameObject();
    world.step();
    setting.ToggleAnimator();
    world.stepSeconds(0.6); // slid in
    const ui::Canvas* own = panel.getComponent<ui::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->sortsOnItsOwn());
    EXPECT_GT(own->sortingOrder, 30000); // the banner
    EXPECT_LT(own->sortingOrder, 30100); // a full-screen advertisement
    // The gear moved under the open panel, as where the two meet on a narrow screen.
    GameObject& gear = world.find("Setting Canvas")->transform().find("Setting Button")->gameObject();
    const Vec2 panelCentre = ui::RectTransform::of(panel).screenRect().center();
    ui::RectTransform& gearRect = ui::RectTransform::of(gear);
    gearRect.anchoredPosition += (panelCentre - gearRect.screenRect().center()) / canvas.getComponent<ui::Canvas>()->scaleFactor();
    world.step();
    ASSERT_TRUE(gearRect.screenRect().contains(panelCentre));
    const std::vector<ui::RaycastResult> hits = world.system<ui::EventSystem>().raycastAll(panelCentre);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(ui::Modal::covers(*hits.front().gameObject)) << hits.front().gameObject->name();
}


// The slide-in panel stays an enabled modal while it is away: the fingers where it would be are
// the game's then, and the panel's once it has slid in.
TEST(SettingsPanels, TheSlideInPanelOwnsTheFingersOnItOnlyWhileIn) {
    TestWorld world;
    world.addScene("Main", [](World& w) { buildMainScene(w); });
    world.openScene(0);
    world.step(2);
    Setting* panel = world.findObjectsOfType<Setting>().front();
    const auto fingerSeen = [&](int finger) {
        const std::vector<Touch>& touches = world.input().touches();
        return std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
    };
    panel->ToggleAnimator();
    world.stepSeconds(0.6);
    const Vec2 onPanel = ui::RectTransform::of(panel->gameObject()).screenRect().center();
    world.touch(1, onPanel);
    world.step();
    EXPECT_FALSE(fingerSeen(1)) << "a finger on the open panel reached the toy box";
    world.lift(1);
    panel->ToggleAnimator();
    world.stepSeconds(0.6);
    ASSERT_FALSE(ui::RectTransform::of(panel->gameObject()).screenRect().contains(onPanel));
    world.touch(2, onPanel);
    world.step();
    EXPECT_TRUE(fingerSeen(2)) << "the panel, slid away, still took the finger";
}

// "Main" after a toy: the overlay carried back from the toy (the gear's dialog) and the
// scene's own slide-in panel. Opening either closes the other, by their own buttons.
TEST(SettingsPanels, OpeningOneSettingsPanelClosesTheOther) {
    TestWorld world;
    world.addScene("Main", [](World& w) {
        buildMainScene(w);
        w.instantiate(settingsOverlayTemplate());
    });
    world.openScene(0);
    world.step(2);
    GameObject& overlay = *world.find("Setting Canvas");
    GameObject& dialog = overlay.transform().find("Setting Dialog")->gameObject();
    const Vec2 gear = *ui::RectTransform::screenCenterOf(overlay.transform().find("Setting Button")->gameObject());
    const Vec2 slideIn = *ui::RectTransform::screenCenterOf(*world.find("Setting Open Button"));
    Setting* panel = world.findObjectsOfType<Setting>().front();
    const auto tap = [&](Vec2 at) {
        world.tap(at);
        world.stepSeconds(0.6); // past the panel's slide
    };

    tap(gear);
    ASSERT_TRUE(dialog.activeInHierarchy());
    tap(slideIn);
    EXPECT_TRUE(panel->settingIsOpen);
    EXPECT_FALSE(dialog.activeInHierarchy()) << "the gear's dialog stayed open under the slide-in panel";
    EXPECT_EQ(UI_SettingController::Instance->soundHapticImge.settingBtnImage->sprite,
              UI_SettingController::Instance->soundHapticImge.settingbtnSprite)
        << "the gear still shows its close icon";

    tap(gear);
    EXPECT_TRUE(dialog.activeInHierarchy());
    EXPECT_FALSE(panel->settingIsOpen) << "the slide-in panel stayed open under the gear's dialog";
    EXPECT_EQ(panel->SettingAnimator->currentStateName(), "Close");

    tap(gear); // and closing the dialog opens nothing
    EXPECT_FALSE(dialog.activeInHierarchy());
    EXPECT_FALSE(panel->settingIsOpen);
}

} // namespace
} // namespace cb
