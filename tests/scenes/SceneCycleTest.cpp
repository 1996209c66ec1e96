// Every scene of the build loaded, played a moment and left, over and over: once the first
// visits have made what lives on (the ad controller, caches), leaving a scene leaves nothing
// behind. No object, component, timed sequence, delayed call, pending destruction or tween
// more than after the first visits, and no engine object in memory that no scene holds.
// The leak sanitizer (asan preset) checks the memory itself. CALMBOX_SCENE_CYCLES sets the
// number of visits (scripts/soak.sh cycles runs a thousand).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/SceneList.h"
#include "scenes/ToyCatalog.h"

namespace cb {
namespace {

constexpr int kDefaultCycles = 4;
constexpr int kWarmUpCycles = 2;
constexpr int kPlayFrames = 6;
// Long enough for the short-lived effects' delayed destruction (1 or 2 seconds) to happen.
constexpr int kFramesAfterLeaving = 150;

int cycles() {
    const char* text = std::getenv("CALMBOX_SCENE_CYCLES");
    const int asked = text ? std::atoi(text) : 0;
    return asked > kWarmUpCycles ? asked : kDefaultCycles;
}

std::vector<std::string> everyScene() {
    std::vector<std::string> names = {"Gate", "AgeConsent", "StartupLoading", "mainScreen", "Main", "Sandbox"};
    for (const MenuEntry& game : hubTiles())
        if (game.build) names.push_back(game.scene);
    for (const MenuEntry& toy : toyCatalog()) names.push_back(toy.scene);
    return names;
}

struct Held {
    WorldCounts world;
    size_t tweens = 0;
    size_t engineObjects = 0;

    // Each measure of `now` against the most seen after the warm-up.
    void expectNoMoreThan(const Held& most, int cycle) const {
        EXPECT_LE(world.objects, most.world.objects) << "objects, visit " << cycle;
        EXPECT_LE(world.keptObjects, most.world.keptObjects) << "kept objects, visit " << cycle;
        EXPECT_LE(world.components, most.world.components) << "components, visit " << cycle;
        EXPECT_LE(world.sequences, most.world.sequences) << "timed sequences, visit " << cycle;
        EXPECT_LE(world.delayedCalls, most.world.delayedCalls) << "delayed calls, visit " << cycle;
        EXPECT_LE(world.timedDestroys, most.world.timedDestroys) << "pending destructions, visit " << cycle;
        EXPECT_LE(tweens, most.tweens) << "tweens, visit " << cycle;
    }
};

Held heldBy(const World& world) {
    Held held{world.counts()};
    if (const TweenSystem* tweens = world.findSystem<TweenSystem>()) held.tweens = tweens->heldCount();
    held.engineObjects = Object::liveCount();
    return held;
}

Held mostOf(const Held& a, const Held& b) {
    Held most = a;
    most.world.objects = std::max(a.world.objects, b.world.objects);
    most.world.keptObjects = std::max(a.world.keptObjects, b.world.keptObjects);
    most.world.components = std::max(a.world.components, b.world.components);
    most.world.sequences = std::max(a.world.sequences, b.world.sequences);
    most.world.delayedCalls = std::max(a.world.delayedCalls, b.world.delayedCalls);
    most.world.timedDestroys = std::max(a.world.timedDestroys, b.world.timedDestroys);
    most.tweens = std::max(a.tweens, b.tweens);
    return most;
}

class SceneCycleTest : public ::testing::TestWithParam<std::string> {
protected:
    TestWorld world;

    // One visit: the scene opens, takes a tap and a two-finger drag, and is left for an empty scene.
    void visit(int scene, int empty) {
        world.loadScene(scene);
        world.step();
        const Vec2 centre = Vec2(world.screenSize()) / 2.0f;
        world.tap(centre);
        world.touch(1, centre - Vec2(60, 0));
        world.touch(2, centre + Vec2(60, 0));
        world.step(kPlayFrames / 2);
        world.moveTouch(1, centre - Vec2(120, 40));
        world.moveTouch(2, centre + Vec2(120, 40));
        world.step(kPlayFrames / 2);
        world.lift(1);
        world.lift(2);
        world.loadScene(empty);
        world.step(kFramesAfterLeaving);
    }
};

TEST_P(SceneCycleTest, LoadedAndLeftOverAndOverLeavesNothingBehind) {
    registerScenes(world);
    world.addScene("Empty", [](World&) {});
    const int scene = world.sceneIndex(GetParam());
    const int empty = world.sceneIndex("Empty");
    ASSERT_GE(scene, 0);
    Held most;
    for (int cycle = 1; cycle <= cycles(); ++cycle) {
        visit(scene, empty);
        const Held now = heldBy(world);
        ASSERT_EQ(now.engineObjects, 2 * now.world.objects + now.world.components)
            << "engine objects in memory that no scene holds, visit " << cycle;
        if (world.app().quitRequested()) break; // the scene quit the game: nothing more to visit
        if (cycle <= kWarmUpCycles) {
            most = cycle == 1 ? now : mostOf(most, now);
            continue;
        }
        now.expectNoMoreThan(most, cycle);
        ASSERT_FALSE(HasFailure()) << GetParam() << " left something behind";
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneCycleTest, ::testing::ValuesIn(everyScene()), testName);

} // namespace
} // namespace cb
