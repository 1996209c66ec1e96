// The waits of the shell show something calm moving: a gleam glides along the start-up bar
// and the progress overlay's bar, over their filled part only, and the overlay card's dots
// breathe from the start of every load. The bars' fills stay exactly what their components
// set.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "scenes/BarSheen.h"
#include "scenes/BreathingDots.h"
#include "scenes/ShellUi.h"
#include "scenes/StartupLoadingScene.h"
#include "shell/Loading.h"
#include "shell/LoadingScreen.h"

namespace cb {
namespace {

TEST(BarSheen, TheGleamCrossesTheWholeTrackAtAnEvenPaceThenRests) {
    BarSheen sheen;
    sheen.gleamWidth = 0.2f;
    sheen.passSeconds = 1.6f;
    sheen.restSeconds = 0.5f;
    EXPECT_FLOAT_EQ(*sheen.gleamAt(0), -0.1f) << "it comes in from beyond the left end";
    EXPECT_FLOAT_EQ(*sheen.gleamAt(0.8f), 0.5f);
    EXPECT_NEAR(*sheen.gleamAt(1.5999f), 1.1f, 1e-3f) << "and leaves past the right end";
    EXPECT_FALSE(sheen.gleamAt(1.8f)) << "resting";
    EXPECT_FLOAT_EQ(*sheen.gleamAt(2.1f + 0.8f), 0.5f) << "the next crossing";
    sheen.passSeconds = 0;
    EXPECT_FALSE(sheen.gleamAt(1.0f)) << "no crossing without a pace";
}

TEST(BreathingDots, EachDotBreathesInAndOutABeatAfterTheOneBefore) {
    BreathingDots dots;
    dots.breathSeconds = 8;
    dots.swell = 0.25f;
    dots.lagSeconds = 0.5f;
    EXPECT_FLOAT_EQ(dots.scaleAt(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(dots.scaleAt(0, 4), 1.25f) << "full at half the breath";
    EXPECT_NEAR(dots.scaleAt(0, 8), 1.0f, 1e-5f) << "and out again";
    EXPECT_FLOAT_EQ(dots.scaleAt(2, 1), 1.0f) << "the third dot has not begun";
    EXPECT_FLOAT_EQ(dots.scaleAt(2, 5), 1.25f);
}

Rect screenRectOf(GameObject& object) { return ui::RectTransform::of(object).screenRect(); }

TEST(WaitingMotion, TheStartUpBarsGleamGlidesOverItsFillWhichStepsAsBefore) {
    TestWorld world;
    world.addScene("StartupLoading", buildStartupLoadingScene);
    world.openScene(0);
    world.step(); // the bar's first step comes as it starts
    Loading& loading = *world.findObjectOfType<Loading>();
    const ui::Image& fill = *loading.FilImg->getComponent<ui::Image>();
    GameObject& gleam = world.find("Sheen Window")->transform().child(0)->gameObject();
    float lastX = -1e9f;
    int frames = 0, seen = 0, glides = 0;
    for (; frames < 200; ++frames) { // 3.3 seconds, the bar still filling
        const float filing = loading.Filing; // what the bar's update shows in the next frame
        world.step();
        EXPECT_FLOAT_EQ(fill.fillAmount(), filing) << "frame " << frames;
        if (!gleam.activeInHierarchy()) continue;
        const Rect filled = screenRectOf(fill.gameObject().transform().parent()->gameObject()); // the track
        const Rect shown = ui::overlap(screenRectOf(gleam), Rect{filled.x, filled.y, filled.width * fill.fillAmount(),
                                                                  filled.height});
        if (shown.width <= 0) continue;
        ++seen;
        const float x = screenRectOf(gleam).center().x;
        if (x > lastX) ++glides;
        lastX = x;
    }
    EXPECT_GT(seen, 60) << "the gleam hardly showed over the fill";
    EXPECT_GT(glides, seen * 9 / 10) << "it should glide one way";
    // Drawn only inside the fill: the window is masked and no wider than the filled part.
    GameObject& window = *world.find("Sheen Window");
    EXPECT_NE(window.getComponent<ui::RectMask>(), nullptr);
    EXPECT_FLOAT_EQ(ui::RectTransform::of(window).anchorMax.x, fill.fillAmount());
}

TEST(WaitingMotion, TheOverlayCardsDotsBreatheFromTheStartOfEveryLoad) {
    TestWorld world;
    LoadingScreen* overlay = nullptr;
    world.buildScope([&] { overlay = &shellui::progressOverlay(world); });
    world.step();
    GameObject& dots = overlay->LoadingObject->transform().find("Loading Card/Card/Dots")->gameObject();
    const auto firstDot = [&] { return dots.transform().child(0)->localScale().x; };
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        overlay->ShowLoadingScreen(0.5f);
        world.step();
        EXPECT_NEAR(firstDot(), 1.0f, 0.01f) << "a load begins at the start of a breath";
        world.stepSeconds(1.0);
        const float midway = firstDot();
        EXPECT_GT(midway, 1.1f);
        world.stepSeconds(0.9);
        EXPECT_GT(firstDot(), midway) << "still breathing in";
        world.stepSeconds(0.5); // the bar is full and the overlay gone
        EXPECT_FALSE(overlay->LoadingObject->activeInHierarchy());
    }
}

} // namespace
} // namespace cb
