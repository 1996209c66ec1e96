// Every control of the built scenes is at least 44 points across its smaller side, measured
// as the event system hits it: the box around the ray-cast graphics that lead to it, on a
// 9:16 and a 20:9 phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/TouchTarget.h"
#include "scenes/SceneList.h"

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

// The shell's screens, and a toy scene with the kit's home button and the carried overlay.
const std::vector<std::string> kScenes = {"Gate", "AgeConsent", "mainScreen", "Main", "Popit"};

TEST(TouchTargets, EveryControlOfTheShellAndOfAToySceneIsAtLeast44Points) {
    for (const IVec2 size : {IVec2(540, 960), IVec2(720, 1600)}) {
        TestWorld world;
        const auto settings = std::filesystem::path(__FILE__).parent_path() / "../../assets/build_settings.json";
        ASSERT_TRUE(world.settings().loadFile(settings.string()));
        world.setScreenSize(size);
        registerScenes(world);
        for (const std::string& name : kScenes) {
            world.openScene(world.sceneIndex(name));
            world.step(3);
            const std::string where = name + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
            EXPECT_GT(expectTargetsAreLargeEnough(world, where), 0) << where << " has no controls to measure";
        }
    }
}

} // namespace
} // namespace cb
