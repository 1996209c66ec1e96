// The hammer board as built: every nail of every set stands where a tap on its head brings
// the hammer down on it, so each one can be driven flush, seen on the smallest and the
// tallest portrait screens.
#include "scenes/HammerNailsScene.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "toys/physics/HammerHitManager.h"
#include "toys/physics/NailHammerTriggerPress.h"

namespace cb {
namespace {

struct HammerNails {
    TestWorld world;
    HammerHitManager* manager = nullptr;

    explicit HammerNails(IVec2 screen) : world(WorldOptions{.screenSize = screen, .seed = 3}) {
        world.addScene("HammerNails", buildHammerNailsScene);
        world.openScene(0);
        world.stepSeconds(0.4);
        manager = world.find("HammerHitManager")->getComponent<HammerHitManager>();
    }
    void show(size_t set) {
        for (const Ref<GameObject>& s : manager->nailsetsArr) s->setActive(false);
        manager->nailsetsArr[set]->setActive(true);
    }
    // Taps where the nail's head is on screen now and waits out the swing.
    void strike(const NailHammerTriggerPress& nail) {
        const Vec3 head = nail.transform().position() + Vec3(0, 0.12f, 0);
        const Vec3 screen = Camera::main(world)->worldToScreenPoint(head);
        ASSERT_GT(screen.x, 0);
        ASSERT_LT(screen.x, float(world.screenSize().x));
        world.tap(Vec2(screen));
        world.stepSeconds(0.4);
    }
};

TEST(HammerNailsScene, EveryNailOfEverySetIsDrivenFlushBySixTapsOnItsHead) {
    for (const IVec2 screen : {IVec2(540, 960), IVec2(720, 1600)}) {
        SCOPED_TRACE(screen.y);
        HammerNails scene(screen);
        ASSERT_EQ(scene.manager->nailsetsArr.size(), 4u);
        for (size_t set = 0; set < scene.manager->nailsetsArr.size(); ++set) {
            scene.show(set);
            const auto nails = scene.manager->nailsetsArr[set]->getComponentsInChildren<NailHammerTriggerPress>();
            ASSERT_GE(nails.size(), 7u) << "set " << set;
            for (NailHammerTriggerPress* nail : nails) {
                const float standing = nail->transform().position().y;
                for (int blow = 0; blow < 6; ++blow) scene.strike(*nail);
                EXPECT_EQ(nail->numberOfHit, 0) << "set " << set;
                EXPECT_NEAR(standing - nail->transform().position().y, 1.8f, 1e-4f) << "set " << set;
            }
        }
    }
}

} // namespace
} // namespace cb
