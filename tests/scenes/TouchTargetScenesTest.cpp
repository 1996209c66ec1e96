// Every control of every scene of the build, and of the panels its buttons open, is at least
// 44 points across its smaller side, measured as the event system hits it: the box around the
// ray-cast graphics that lead to it, on 9:16 and 20:9 phones and a 3:4 tablet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/TouchTarget.h"
#include "scenes/SceneList.h"
#include "shell/MainScreenController.h"
#include "shell/Setting.h"
#include "shell/ShellTemplates.h"
#include "shell/UISelection.h"
#include "shell/UI_SettingController.h"

namespace cb {
namespace {

// The screen box around every ray-cast graphic whose press goes to `control`.
Rect hitBox(GameObject& control) {
    Vec2 low(1e9f), high(-1e9f);
    std::vector<GameObject*> pending{&control};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        if (!object->activeInHierarchy()) continue;
        for (const ui::Graphic* g : object->getComponents<ui::Graphic>())
            if (g->isActiveAndEnabled() && g->raycastTarget) {
                const Rect r = ui::RectTransform::of(*object).screenRect();
                low = glm::min(low, Vec2(r.x, r.y));
                high = glm::max(high, Vec2(r.x + r.width, r.y + r.height));
            }
        for (Transform* child : object->transform().children())
            if (ui::Selectable::handlerFor(child->gameObject()) == ui::Selectable::handlerFor(control))
                pending.push_back(&child->gameObject());
    }
    return high.x < low.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// Returns how many controls it measured.
int expectTargetsAreLargeEnough(World& world, const std::string& where) {
    const Vec2 screen(world.screenSize());
    int measured = 0;
    world.forEachObject(
        [&](GameObject& object) {
            const ui::Selectable* control = object.getComponent<ui::Selectable>();
            if (!control || !control->isInteractable() || !object.activeInHierarchy()) return;
            const Rect box = hitBox(object);
            // A control that sits wholly off screen (a panel slid away) is not a target now.
            if (box.x + box.width < 0 || box.y + box.height < 0 || box.x > screen.x || box.y > screen.y) return;
            ++measured;
            EXPECT_GE(ui::touchTargetPoints(box, screen), ui::kMinTouchTargetPoints - 0.5f)
                << where << ": \"" << object.name() << "\" is " << box.width << " x " << box.height << " px";
        },
        false);
    return measured;
}

// What a player opens on top of a scene's first screen, each step measured after it.
using Reveal = std::function<void(World&)>;
const std::map<std::string, std::vector<Reveal>>& reveals() {
    static const std::map<std::string, std::vector<Reveal>> steps = {
        {"Main",
         {[](World& w) { w.findObjectOfType<UISelection>()->GoToSelection(); },
          [](World& w) { w.findObjectOfType<Setting>()->ToggleAnimator(); },
          [](World& w) { w.findObjectOfType<UISelection>()->RatingBar->setActive(true); }}},
        {"mainScreen",
         {[](World& w) { w.findObjectOfType<MainScreenController>()->AskToQuit(); },
          [](World& w) {
              w.findObjectOfType<MainScreenController>()->StayInGame();
              GameObject& overlay = w.instantiate(settingsOverlayTemplate());
              UI_SettingController::Instance->LoadSettingButton(overlay.transform().find("Setting Dialog")->gameObject());
          }}},
    };
    return steps;
}

class TouchTargets : public ::testing::TestWithParam<IVec2> {};

TEST_P(TouchTargets, EveryControlOfEverySceneAndItsPanelsIsAtLeast44Points) {
    const IVec2 size = GetParam();
    TestWorld world;
    const auto settings = std::filesystem::path(__FILE__).parent_path() / "../../assets/build_settings.json";
    ASSERT_TRUE(world.settings().loadFile(settings.string()));
    world.setScreenSize(size);
    registerScenes(world);
    int measured = 0;
    for (const SceneEntry& scene : world.sceneList()) {
        world.openScene(world.sceneIndex(scene.name));
        world.step(3);
        const std::string where = scene.name + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
        measured += expectTargetsAreLargeEnough(world, where);
        const auto steps = reveals().find(scene.name);
        if (steps == reveals().end()) continue;
        for (size_t i = 0; i < steps->second.size(); ++i) {
            steps->second[i](world);
            world.stepSeconds(0.6); // panels slide and rise into place
            const int opened = expectTargetsAreLargeEnough(world, where + ", step " + std::to_string(i + 1));
            EXPECT_GT(opened, 0) << where << ": step " << i + 1 << " showed no controls";
            measured += opened;
        }
    }
    EXPECT_GT(measured, 50) << "too few controls measured to trust";
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, TouchTargets,
                         ::testing::Values(IVec2(540, 960), IVec2(1080, 1920), IVec2(720, 1600), IVec2(1536, 2048)),
                         [](const ::testing::TestParamInfo<IVec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

} // namespace
} // namespace cb
