// Art painted and meshes built for a scene are kept for the process: leaving a scene and
// opening it again paints and builds nothing, and the same sprite recipe always gives the
// same image.
#include <gtest/gtest.h>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/SceneList.h"

namespace cb {
namespace {

// A scene that shows one of several variants at random paints a variant when it is first
// shown; show them all on the first visit, so that the second may pick any.
void showEveryVariant(TestWorld& world) {
    if (GameObject* boards = world.find("MobileCase"))
        for (Transform* board : boards->transform().children()) board->gameObject().setActive(true);
    world.step(1);
}

TEST(ArtReuse, EveryScenePaintsNothingTheSecondTimeItOpens) {
    TestWorld world;
    registerScenes(world);
    for (const SceneEntry& scene : world.sceneList()) {
        SCOPED_TRACE(scene.name);
        world.loadScene(scene.name);
        world.step(2);
        showEveryVariant(world);
        const size_t keptAfterFirstVisit = ArtCache::made();
        const size_t paintedAfterFirstVisit = ImagePainter::imagesMade();
        const size_t meshesAfterFirstVisit = ArtCache::meshesMade();
        world.loadScene(scene.name);
        world.step(2);
        EXPECT_EQ(ArtCache::made(), keptAfterFirstVisit);
        EXPECT_EQ(ImagePainter::imagesMade(), paintedAfterFirstVisit) << "painted again";
        EXPECT_EQ(ArtCache::meshesMade(), meshesAfterFirstVisit) << "a kit mesh built again";
    }
}

TEST(ArtReuse, OneRecipeIsPaintedOnceAndAnotherGetsItsOwnImage) {
    const size_t before = ArtCache::made();
    const Sprite first = SpriteKit::button({211, 97}, Color::fromHex(0x4fb3ff));
    const Sprite again = SpriteKit::button({211, 97}, Color::fromHex(0x4fb3ff));
    const Sprite other = SpriteKit::button({211, 97}, Color::fromHex(0x4fb3fe));
    EXPECT_EQ(first.image, again.image);
    EXPECT_NE(first.image, other.image);
    EXPECT_EQ(ArtCache::made(), before + 2);
    const Sprite fine = SpriteKit::circle(64, Color(1, 0, 0, 1), 100.0f);
    const Sprite coarse = SpriteKit::circle(64, Color(1, 0, 0, 1), 50.0f);
    EXPECT_NE(fine.image, coarse.image) << "every argument is part of the recipe";
    EXPECT_FLOAT_EQ(coarse.pixelsPerUnit, 50.0f);
}

} // namespace
} // namespace cb
