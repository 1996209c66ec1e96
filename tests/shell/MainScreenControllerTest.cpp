/*
 * Checks the hub scene between launch and toy: an App Open advertisement gated by a static launch
 * flag, the tap that makes an overlay copy and starts a scene change, and the store links. The
 * fixture lets the advertisements load in a world that has not opened the hub yet, then each test
 * opens it through openHub. Results are read from the world's log, the fixture's overlay counter,
 * the active scene and the list of opened addresses.
 */
#include "shell/MainScreenController.h"

#include <gtest/gtest.h>

#include "ads/GoogleAdMobController.h"
#include "shell/PrivacyPolicy.h"
#include "tests/platform/ads/AdTestWorld.h"

using namespace cb;

namespace {

const std::string kAppOpenShown = "App Open ad opened.";

struct HubTest : ::testing::Test {
    ads::testing::AdTestWorld t;
    int overlayCopies = 0;

    // A hub scene, two toy scenes, and an ad controller whose advertisements have all loaded.
    void SetUp() override {
        t.world.addScene("mainScreen", [this](World& w) {
            MainScreenController& hub = w.createObject("Hub").addComponent<MainScreenController>();
            // The counter lives in the fixture, so it outlasts the hub scene and adds up the
            // copies over every opening of the hub.
            hub.settingCanvesObj = Template{"Overlay", [this](GameObject&) { ++overlayCopies; }};
        });
        t.world.addScene("ToyA", nullptr);
        t.world.addScene("ToyB", nullptr);
        t.world.createObject("Ads").addComponent<GoogleAdMobController>(t.world.settings());
        t.world.step();
        t.deliver();
        t.deliver();
    }
    // Scene 0 is the hub because SetUp registers it first. The returned component belongs to this
    // opening; another call opens the scene anew, so fetch the reference again.
    MainScreenController& openHub() {
        t.world.openScene(0);
        t.world.step();
        t.deliver();
        return *t.world.findObjectOfType<MainScreenController>();
    }
};

TEST_F(HubTest, ShowsTheAppOpenAdvertisementOncePerLaunch) {
    // The flag is static and has to be raised before the hub opens. The hub lowers it, so the
    // second opening finds it false and the log count stays at 1.
    PrivacyPolicy::GameStarted = true;
    openHub();
    EXPECT_FALSE(PrivacyPolicy::GameStarted);
    EXPECT_EQ(t.world.logCount(kAppOpenShown), 1u);

    openHub();
    EXPECT_EQ(t.world.logCount(kAppOpenShown), 1u);
}

TEST_F(HubTest, WithoutTheLaunchFlagNoAdvertisementIsShown) {
    openHub();
    EXPECT_FALSE(t.world.logged(kAppOpenShown));
}

TEST_F(HubTest, OpeningAToyCarriesOneOverlayCopyAndIgnoresASecondTap) {
    MainScreenController& hub = openHub();
    hub.LoadSelectedGameScreen("ToyA");
    // No frame runs between the two calls, so ToyB is requested while the change to ToyA is still
    // pending.
    hub.LoadSceneWithActionComplete("ToyB");
    EXPECT_EQ(overlayCopies, 1);
    ASSERT_TRUE(t.world.stepUntil([&] { return t.world.activeScene().name() != "mainScreen"; }, 20));
    EXPECT_EQ(t.world.activeScene().name(), "ToyA");
    // Ten more frames give a queued change to ToyB time to show itself.
    t.world.step(10);
    EXPECT_EQ(t.world.activeScene().name(), "ToyA");
}

TEST_F(HubTest, AnUnknownSceneMakesNoOverlay) {
    openHub().LoadSelectedGameScreen("Nowhere");
    EXPECT_EQ(overlayCopies, 0);
}

TEST_F(HubTest, StoreLinksOpenTheBuildsAddresses) {
    t.world.settings().set("storeDeveloperPageUrl", std::string("https://maker.example/apps"));
    t.world.app().setPlatform("Android");
    MainScreenController& hub = openHub();
    hub.MoreGamelink();
    hub.OnClickRateUs();
    ASSERT_EQ(t.world.openedUrls().size(), 2u);
    EXPECT_EQ(t.world.openedUrls()[0], "https://maker.example/apps");
    EXPECT_EQ(t.world.openedUrls()[1], "market://details?id=com.calmbox.toys");
}

} // namespace
