/*
 * Checks how LoadingScreen shows its overlay, fills the bar at a given speed per second, reports
 * each step and completes. Handlers are chained onto what ShowLoadingScreen returns and belong to
 * that one fill. Much depends on the order at the end: the bar is full for one frame, then the
 * overlay hides and the completion handler runs, and that handler may load a scene or start
 * another fill.
 */
#include "shell/LoadingScreen.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/UiFactory.h"

using namespace cb;

namespace {

struct Overlay {
    Ref<LoadingScreen> screen;
    Ref<GameObject> object;
    Ref<ui::Image> bar;
};

// A loading screen whose overlay object is a child, as in the menus; started (so hidden).
Overlay makeOverlay(TestWorld& world) {
    // The component sits on the parent, so hiding the overlay does not deactivate the object that
    // runs the fill.
    GameObject& root = world.createObject("Loading Screen");
    GameObject& overlay = world.createObject("Overlay", &root.transform());
    ui::Image& bar = overlay.addComponent<ui::Image>();
    bar.type = ui::Image::Type::Filled;
    LoadingScreen& screen = root.addComponent<LoadingScreen>();
    // Both references are set before the step below, in which the component starts and hides its
    // overlay.
    screen.LoadingObject = &overlay;
    screen.progressbar = &bar;
    world.step();
    return {&screen, &overlay, &bar};
}

TEST(LoadingScreen, StartsHidden) {
    TestWorld world;
    const Overlay overlay = makeOverlay(world);
    EXPECT_FALSE(overlay.object->activeSelf());
}

TEST(LoadingScreen, FillTakesAboutTwoSecondsAtAnyFrameRateAndCompletesTheFrameAfterFull) {
    // A speed of 0.5 fills the bar in 1 / 0.5 = 2 seconds, which takes 60 steps at 30 frames a
    // second and 288 at 144, so the limit of 2000 steps below leaves ample room.
    for (const double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        TestWorld world({}, 1.0 / fps);
        const Overlay overlay = makeOverlay(world);
        uint64_t fullFrame = 0, completeFrame = 0;
        double completeTime = 0;
        std::vector<float> reported;
        const double shownAt = world.time().time;
        overlay.screen->ShowLoadingScreen(0.5f)
            .OnUpdate([&](float fill) {
                reported.push_back(fill);
                // Only the first full report is kept, as the completion frame is measured from it.
                if (fill >= 1.0f && fullFrame == 0) fullFrame = world.time().frameCount;
            })
            .OnComplete([&] {
                completeFrame = world.time().frameCount;
                completeTime = world.time().time;
            });
        EXPECT_TRUE(overlay.object->activeSelf());
        ASSERT_TRUE(world.stepUntil([&] { return completeFrame != 0; }, 2000));

        EXPECT_EQ(completeFrame, fullFrame + 1);
        // The allowance is two and a half frames, about 83 ms at 30 frames a second and 17 ms at
        // 144. It covers the step taken inside the call, the extra frame after full and rounding.
        EXPECT_NEAR(completeTime - shownAt, 2.0, 2.5 / fps);
        EXPECT_FALSE(overlay.object->activeSelf());
        EXPECT_GE(overlay.bar->fillAmount(), 1.0f);
        // The step inside ShowLoadingScreen came before the callbacks: the first report is the second step.
        ASSERT_FALSE(reported.empty());
        EXPECT_NEAR(reported.front(), 2 * 0.5 / fps, 1e-5);
        for (size_t i = 1; i < reported.size(); ++i) EXPECT_GT(reported[i], reported[i - 1]);
    }
}

TEST(LoadingScreen, CallbacksBelongToOneFill) {
    TestWorld world;
    const Overlay overlay = makeOverlay(world);
    int completions = 0, updates = 0;
    overlay.screen->ShowLoadingScreen(2.0f).OnUpdate([&](float) { ++updates; }).OnComplete([&] { ++completions; });
    // Speed 2 needs half a second, about 30 frames, so 120 leave plenty of time for a handler to
    // be called wrongly a second time.
    world.step(120);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(overlay.screen->OnCompleteCallback);
    EXPECT_FALSE(overlay.screen->OnUpdateProgressbar);

    const int updatesOfFirstFill = updates;
    // No handlers are given this time, so unchanged counts show that the first fill's handlers
    // were dropped and not reused.
    overlay.screen->ShowLoadingScreen(2.0f);
    world.step(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, updatesOfFirstFill);
    EXPECT_FALSE(overlay.object->activeSelf());
}

TEST(LoadingScreen, ShowingAgainReplacesTheRunningFill) {
    TestWorld world;
    const Overlay overlay = makeOverlay(world);
    int completions = 0;
    overlay.screen->ShowLoadingScreen(1.0f).OnComplete([&] { ++completions; });
    // Half of the first fill has passed. Had it gone on, it would complete about 30 frames into
    // the 50 below, whereas the new fill needs about 60 and completes only in the last 30.
    world.step(30);
    overlay.screen->ShowLoadingScreen(1.0f).OnComplete([&] { ++completions; });
    EXPECT_LT(overlay.screen->fill, 0.1f);
    world.step(50);
    EXPECT_EQ(completions, 0);
    world.step(30);
    EXPECT_EQ(completions, 1);
}

TEST(LoadingScreen, OverlayIsHiddenEvenWhenTheCallbackLoadsAScene) {
    TestWorld world;
    world.addScene("Menu", nullptr);
    world.addScene("Toy", nullptr);
    world.openScene(0);
    const Overlay overlay = makeOverlay(world);
    // Without this the scene change would destroy the overlay together with the old scene, and the
    // last check would have no object to look at.
    world.keepAcrossScenes(*world.find("Loading Screen"));
    overlay.screen->ShowLoadingScreen(4.0f).OnComplete([&] { world.loadScene("Toy"); });
    world.step(30);
    EXPECT_EQ(world.activeScene().name(), "Toy");
    EXPECT_FALSE(overlay.object->activeSelf());
}

TEST(LoadingScreen, CompletionThatStartsTheNextFillKeepsItVisible) {
    TestWorld world;
    const Overlay overlay = makeOverlay(world);
    bool secondDone = false;
    // The finished fill must be hidden and its handlers cleared before its completion handler
    // runs. Done afterwards, either step would undo the fill that the handler has just started.
    overlay.screen->ShowLoadingScreen(4.0f).OnComplete(
        [&] { overlay.screen->ShowLoadingScreen(4.0f).OnComplete([&] { secondDone = true; }); });
    // At speed 4 a fill takes about 15 frames, so after 20 the first is done and the second is
    // under way, and 20 more finish it.
    world.step(20);
    EXPECT_TRUE(overlay.object->activeSelf());
    EXPECT_TRUE(overlay.screen->OnCompleteCallback);
    world.step(20);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(overlay.object->activeSelf());
}

} // namespace
