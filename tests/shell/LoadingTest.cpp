/*
 * Follows the start-up bar from its first step to its end, where it asks for one interstitial and
 * calls the static loadingEndCallBack. The not-ready log line serves as the counter for ad
 * requests. The tests also cover a world with no ad controller and the clearing of the static
 * callback between worlds.
 */
#include "shell/Loading.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Image.h"

#include "ads/GoogleAdMobController.h"
#include "tests/platform/ads/AdTestWorld.h"

using namespace cb;

namespace {

const std::string kNotReady = "Interstitial ad is not ready yet.";

struct StartupBar {
    Ref<Loading> loading;
    Ref<ui::Image> image;
};

StartupBar addBar(TestWorld& world) {
    GameObject& object = world.createObject("Loading");
    GameObject& fill = world.createObject("Bar Fill", &object.transform());
    ui::Image& image = fill.addComponent<ui::Image>();
    image.type = ui::Image::Type::Filled;
    Loading& loading = object.addComponent<Loading>();
    // FilImg names the object that carries the image, not the image itself, and is set before the
    // first step starts the component.
    loading.FilImg = &fill;
    return {&loading, &image};
}

// The ad network never answers here, so the controller has no interstitial: each request to
// show one logs the not-ready line once.
TEST(Loading, FillsToNineTenthsInThreePointSixSecondsThenAsksForOneInterstitial) {
    ads::testing::AdTestWorld t;
    t.world.createObject("Ads").addComponent<GoogleAdMobController>(t.world.settings());
    int endCalls = 0;
    std::string endText = "unset";
    // The callback is static but captures this test's locals by reference, so it must not be
    // called once the test has returned.
    Loading::loadingEndCallBack = [&](const std::string& text) {
        ++endCalls;
        endText = text;
    };
    const StartupBar bar = addBar(t.world);
    t.world.step();
    const double started = t.world.time().time;
    EXPECT_FLOAT_EQ(bar.loading->Filing, 0.05f);

    t.world.stepSeconds(1.0);
    // The fill went from 0.05 to 0.30 in one second. At that pace it reaches 0.9 after 0.85 / 0.25
    // = 3.4 seconds, and the request follows at 3.6.
    EXPECT_NEAR(bar.loading->Filing, 0.30f, 1e-6);
    t.world.step(); // the bar shows the fill at the next frame's update
    EXPECT_NEAR(bar.image->fillAmount(), 0.30f, 1e-6);
    ASSERT_TRUE(t.world.stepUntil([&] { return t.world.logged(kNotReady); }, 600));
    EXPECT_NEAR(t.world.time().time - started, 3.6, 1.0 / 60 + 1e-6);
    EXPECT_GT(bar.loading->Filing, 0.9f);
    EXPECT_LT(bar.loading->Filing, 0.9001f);

    // Ten more seconds must bring no second request and no second callback, and the bar stays
    // short of full.
    t.world.stepSeconds(10);
    EXPECT_EQ(t.world.logCount(kNotReady), 1u);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(endText, "");
    EXPECT_LT(bar.image->fillAmount(), 1.0f);
}

TEST(Loading, WithoutAnAdControllerTheEndCallbackStillRuns) {
    TestWorld world;
    bool ended = false;
    Loading::loadingEndCallBack = [&](const std::string&) { ended = true; };
    addBar(world);
    // Four seconds is just past the 3.6 at which the bar ends.
    world.stepSeconds(4);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(world.logged(kNotReady));
}

TEST(Loading, EndCallbackIsEmptyInAFreshWorld) {
    {
        // The inner scope destroys the first world before the second is made, so a callback set in
        // one world must not reach the next.
        TestWorld first;
        Loading::loadingEndCallBack = [](const std::string&) {};
    }
    TestWorld second;
    EXPECT_FALSE(Loading::loadingEndCallBack);
}

} // namespace
