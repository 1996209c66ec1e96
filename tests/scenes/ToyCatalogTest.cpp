// Every toy of the catalog, as a player first meets it: its scene opens headless, takes a tap
// and a short drag at the centre of the screen and plays on for 300 frames without a line
// of trouble in the log. New toys join by their catalog line alone.
#include "scenes/ToyCatalog.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "scenes/SceneList.h"
#include "shell/UISelection.h"

namespace cb {
namespace {

// The lines the design itself writes while a toy plays; they report nothing wrong. Any
// other line in a toy's run is a problem report (bad scene data, a missing clip, a failed
// sequence, a shape left out of physics).
const std::set<std::string> kDesignLines = {
    "Reset Blends", "Reset", "Animation Play Call", "this is interstitial add", "SoundEnable", "True", "False",
};

constexpr int kFrames = 300;

class ToyCatalogTest : public ::testing::TestWithParam<MenuEntry> {
protected:
    TestWorld world;

    void press(Vec2 at) {
        world.input().pointerDown(at);
        world.touch(0, at); // the app reports the held mouse as touch 0 too
    }
    void move(Vec2 at) {
        world.input().pointerMove(at);
        world.moveTouch(0, at);
    }
    void release(Vec2 at) {
        world.input().pointerUp(at);
        world.lift(0);
    }
    // A tap, then a drag of a fifth of the screen's width over ten frames; returns the frames used.
    int tapAndDrag(Vec2 centre) {
        int frames = 0;
        auto step = [&] {
            world.step();
            ++frames;
        };
        press(centre);
        step();
        release(centre);
        step();
        step();
        press(centre);
        step();
        const float reach = float(world.screenSize().x) / 5;
        for (int i = 1; i <= 10; ++i) {
            move(centre + Vec2(reach * float(i) / 10, 0));
            step();
        }
        release(centre + Vec2(reach, 0));
        step();
        return frames;
    }
};

TEST_P(ToyCatalogTest, OpensTakesATapAndADragAndPlaysOnWithoutTrouble) {
    const MenuEntry& toy = GetParam();
    registerScenes(world);
    ASSERT_GE(world.sceneIndex(toy.scene), 0);
    world.openScene(world.sceneIndex(toy.scene));
    world.step();
    ASSERT_EQ(world.activeScene().name(), toy.scene);

    // The toy kit's frame: a main camera and the home button's UISelection without a rating bar.
    ASSERT_NE(Camera::main(world), nullptr) << "no camera tagged MainCamera";
    const auto selections = world.findObjectsOfType<UISelection>();
    EXPECT_TRUE(std::any_of(selections.begin(), selections.end(), [](UISelection* s) { return !s->RatingBar; }))
        << "no home button";

    const Vec2 centre = Vec2(world.screenSize()) / 2.0f;
    const int used = 1 + tapAndDrag(centre);
    world.step(kFrames - used);

    EXPECT_EQ(world.activeScene().name(), toy.scene) << "the toy left its scene by itself";
    EXPECT_FALSE(world.app().quitRequested());
    for (const std::string& line : world.logLines())
        EXPECT_TRUE(kDesignLines.count(line)) << toy.scene << " logged: " << line;
}

std::string sceneName(const ::testing::TestParamInfo<MenuEntry>& info) {
    std::string name = info.param.scene;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryToy, ToyCatalogTest, ::testing::ValuesIn(toyCatalog()), sceneName);

} // namespace
} // namespace cb
