/*
 * Checks which palette entry BackgroundManager applies and that it tints only its own renderer's
 * material. The fixture sets the platform, adds the background and steps once, and the tests then
 * call SetRandomGradient and read the result back from "_Color". The platform decides whether
 * isTest is honoured: the editor takes colorIndex, while a device clears the flag and picks at
 * random. Bad indices and empty palettes are checked through the world's log.
 */
#include "shell/BackgroundManager.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

#include "platform/engine/render/MeshRenderer.h"

#include "shell/ShellTemplates.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

const cb::Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1);

class BackgroundManagerTest : public ::testing::Test {
protected:
    // The platform is set before the component exists, because a first colour is already applied
    // during the step below and that pick depends on the platform too.
    BackgroundManager& makeBackground(std::vector<CustomGradient> palette, const std::string& platform = "Android") {
        world.app().setPlatform(platform);
        BackgroundManager& background = addBackground(world, {.palette = std::move(palette)});
        world.step();
        return background;
    }
    cb::Color tint(BackgroundManager& b) { return b.renderer->material().getColor("_Color"); }

    cb::TestWorld world;
};

TEST_F(BackgroundManagerTest, OnlyTheRenderersOwnColourChangesAndEveryOtherPropertyStays) {
    BackgroundManager& background = addBackground(world, {.palette = {{kGreen, kBlue}}});
    // Held from before the first step, so the check below looks at the material as it was shared
    // before any tinting.
    const cb::MaterialPtr shared = background.getComponent<cb::MeshRenderer>()->sharedMaterial();
    world.step();
    cb::MeshRenderer& renderer = *background.renderer;
    EXPECT_EQ(tint(background), kGreen) << "the top colour of a one-entry palette";
    EXPECT_EQ(shared->color(), cb::Color(1, 1, 1)) << "the shared material is not tinted";

    // With one palette entry the next pick must be green again, so any other difference afterwards
    // would come from the call overwriting properties it should leave alone.
    cb::Material& own = renderer.material();
    own.setFloat("_Glossiness", 0.9f);
    own.setColor("_Tint", kRed);
    background.SetRandomGradient();
    EXPECT_EQ(tint(background), kGreen);
    EXPECT_FLOAT_EQ(own.getFloat("_Glossiness"), 0.9f);
    EXPECT_EQ(own.getColor("_Tint"), kRed);
    EXPECT_EQ(own.shader, cb::ShaderKind::Unlit);
}

TEST_F(BackgroundManagerTest, OnADeviceTestModeIsClearedAndEveryEntryComesUp) {
    BackgroundManager& background = makeBackground({{kRed, kRed}, {kGreen, kGreen}, {kBlue, kBlue}});
    background.isTest = true;
    background.colorIndex = 1;
    std::set<std::tuple<float, float, float>> seen;
    // If test mode were still honoured, index 1 would give green every time and the set would hold
    // one colour. With even picks, the chance that 60 draws miss one of three colours is about 3 *
    // (2/3)^60, or 1 in 10 billion.
    for (int i = 0; i < 60; ++i) {
        background.SetRandomGradient();
        const cb::Color c = tint(background);
        seen.insert({c.r, c.g, c.b});
    }
    EXPECT_FALSE(background.isTest);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BackgroundManagerTest, InTheEditorTestModeTakesColorIndexAndAnIndexOutsideThePaletteIsReported) {
    BackgroundManager& background = makeBackground({{kRed, kRed}, {kGreen, kGreen}}, "WindowsEditor");
    background.isTest = true;
    for (int i = 0; i < 10; ++i) {
        // Set afresh on each round, so the check holds even if the call changes the index. Ten
        // greens in a row from two random colours would be a 1 in 1024 chance.
        background.colorIndex = 1;
        background.SetRandomGradient();
        EXPECT_EQ(tint(background), kGreen);
    }
    // 2 is the first index past a palette of two and -1 lies just below it. The green left by the
    // loop above must survive both.
    for (int index : {2, -1}) {
        background.colorIndex = index;
        background.SetRandomGradient();
        EXPECT_EQ(tint(background), kGreen) << "nothing applied";
    }
    EXPECT_EQ(world.logCount("BackgroundManager: colorIndex 2 is outside the palette of 2"), 1u);
    EXPECT_EQ(world.logCount("BackgroundManager: colorIndex -1 is outside the palette of 2"), 1u);
    EXPECT_TRUE(background.isTest);
}

TEST_F(BackgroundManagerTest, AnEmptyPaletteIsReportedAndLeavesTheColourAlone) {
    // No call to SetRandomGradient is needed: the step inside makeBackground already makes the
    // first pick and so the report. White is the untinted colour of the material.
    BackgroundManager& background = makeBackground({});
    EXPECT_EQ(world.logCount("BackgroundManager on \"Background\" has an empty palette"), 1u);
    EXPECT_EQ(tint(background), cb::Color(1, 1, 1));
}

} // namespace
