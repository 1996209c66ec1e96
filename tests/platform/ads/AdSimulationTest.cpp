/*
 * Drives the simulated ad network through its public ad types and checks the events, the views on
 * screen and the taps they take. A load or show call returns before its events arrive; most tests
 * call pump() to deliver them on the test's own thread, while two use a separate SDK thread. World
 * time runs the countdown of a full-screen ad, so a test steps the world, taps, then pumps before
 * it reads the log. A fresh world for each scenario keeps scripts, fill rates and the ad on screen
 * from carrying over.
 */
#include "platform/ads/AdSimulation.h"

#include <cmath>
#include <future>
#include <gtest/gtest.h>

#include "platform/ads/AdViews.h"
#include "platform/engine/ui.h"

#include "tests/platform/ads/AdTestWorld.h"

namespace cb::ads {
namespace {

using testing::AdTestWorld;
using testing::kUnitId;

// Every event of an advertisement, in the order it arrived.
struct EventLog {
    // Has no lock: the two tests that run a separate SDK thread record their callbacks without
    // this log.
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so it must stay at the same address while events
    // can still arrive.
    void watch(Ad& ad) {
        ad.loaded.add([this] { events.push_back("loaded"); });
        ad.failedToLoad.add([this](const AdError& e) { events.push_back("failedToLoad: " + e.message); });
        ad.opening.add([this] { events.push_back("opening"); });
        ad.impressionRecorded.add([this] { events.push_back("impression"); });
        ad.paid.add(
            [this](const AdValue& v) { events.push_back("paid " + v.currencyCode + " " + std::to_string(v.value)); });
        ad.failedToShow.add([this](const AdError& e) { events.push_back("failedToShow: " + e.message); });
        ad.closed.add([this] { events.push_back("closed"); });
    }
    void watch(RewardedAd& ad) {
        // The cast picks the overload for Ad; without it this function would call itself without
        // end.
        watch(static_cast<Ad&>(ad));
        ad.userEarnedReward.add(
            [this](const Reward& r) { events.push_back("reward " + std::to_string(int(r.amount))); });
    }
    // Hands over the events and leaves the log empty, so the next check sees only what came since.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

std::vector<ui::Text*> textsOf(GameObject& view) { return view.getComponentsInChildren<ui::Text>(); }

// Matches a whole text, not a part of it: "Close in 3 s" is not found by "Close".
bool showsText(GameObject& view, const std::string& text) {
    for (ui::Text* t : textsOf(view))
        if (t->text == text) return true;
    return false;
}

// The rows also fix which rule wins: a scripted outcome beats the fill rate, and a badly formed
// unit id fails even when a fill is scripted.
TEST(AdSimulation, LoadOutcomes) {
    struct Case {
        const char* name;
        std::string unitId;
        double fillRate;
        std::optional<LoadOutcome> script;
        std::string expected;
    };
    const Case cases[] = {
        {"full fill rate", kUnitId, 1.0, {}, "loaded"},
        {"empty fill rate", kUnitId, 0.0, {}, "failedToLoad: No fill."},
        {"scripted fill beats the rate", kUnitId, 0.0, LoadOutcome::fill(), "loaded"},
        {"scripted error", kUnitId, 1.0, LoadOutcome::noFill("Network error."), "failedToLoad: Network error."},
        {"unit id not in the network's form", "cb-app-pub-123/456", 1.0, LoadOutcome::fill(),
         "failedToLoad: Invalid ad unit id."},
        {"another network's prefix",
         "xx-app-pub-1234567890123456/1234567890",
         1.0,
         {},
         "failedToLoad: Invalid ad unit id."},
    };
    for (const Case& c : cases) {
        AdTestWorld t;
        t.simulation.setFillRate(c.fillRate);
        // Scripted before load(), so that the outcome is waiting when the request is made.
        if (c.script) t.simulation.scriptLoad(AdFormat::Interstitial, *c.script);
        auto ad = InterstitialAd::create(t.ads(), c.unitId);
        EventLog log;
        log.watch(*ad);
        ad->load({});
        EXPECT_TRUE(log.events.empty()) << c.name << ": answers come from the network's thread, not the call";
        t.simulation.pump();
        EXPECT_EQ(log.take(), std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(ad->isLoaded(), c.expected == "loaded") << c.name;
    }
}

TEST(AdSimulation, FillRateOutsideTheRangeIsClampedWithALogLine) {
    AdTestWorld t;
    t.simulation.setFillRate(1.5);
    EXPECT_DOUBLE_EQ(t.simulation.fillRate(), 1.0);
    t.simulation.setFillRate(std::nan(""));
    // NaN compares false with both bounds, so a plain clamp would let it through; here the rate is
    // still 1 afterwards.
    EXPECT_DOUBLE_EQ(t.simulation.fillRate(), 1.0);
    t.simulation.setFillRate(-2);
    EXPECT_DOUBLE_EQ(t.simulation.fillRate(), 0.0);
    // One line for each of the three rejected values.
    EXPECT_EQ(t.world.logLines().size(), 3u);
}

TEST(AdSimulation, AFillRateBetweenFillsAboutThatShare) {
    AdTestWorld t;
    t.simulation.setFillRate(0.3);
    int filled = 0;
    // Holds the ads until after the pump, when their state is counted.
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    for (int i = 0; i < 400; ++i) {
        ads.push_back(InterstitialAd::create(t.ads(), kUnitId));
        ads.back()->load({});
    }
    t.simulation.pump();
    for (const auto& ad : ads) filled += ad->isLoaded();
    // Expects about 120 of 400 and accepts 88 to 152. For independent draws the standard deviation
    // is about 0.023, so the margin is some 3.5 of them.
    EXPECT_NEAR(filled / 400.0, 0.3, 0.08);
}

TEST(AdSimulation, AShownAdIsAFullScreenTestAdClosedByATapAfterItsCountdown) {
    AdTestWorld t;
    auto ad = t.loadedInterstitial();
    EventLog log;
    // Watched after loading, so "loaded" is not in the log.
    log.watch(*ad);
    ad->show();
    // The view is there as soon as show() returns, while the events wait for the pump.
    GameObject* screen = t.world.find(AdViews::kFullScreenName);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(showsText(*screen, "Test ad"));
    EXPECT_TRUE(showsText(*screen, "Close in 3 s"));
    EXPECT_EQ(t.simulation.presented(), ad.get());
    t.simulation.pump();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"opening", "impression", "paid USD 4200"}));
    EXPECT_FALSE(ad->isLoaded()) << "shown once per load";

    t.world.stepSeconds(1.0);
    // One second into a three-second countdown: the tap must neither close the ad nor be
    // remembered for later.
    t.tap();
    t.simulation.pump();
    EXPECT_TRUE(log.events.empty()) << "a tap during the countdown does not close it";
    EXPECT_TRUE(showsText(*screen, "Close in 2 s"));

    t.world.stepSeconds(2.0);
    EXPECT_TRUE(showsText(*screen, "Tap to close"));
    // Closing destroys the view, so screen must not be used after this.
    t.tap();
    t.simulation.pump();
    EXPECT_EQ(log.take(), std::vector<std::string>{"closed"});
    EXPECT_EQ(t.world.find(AdViews::kFullScreenName), nullptr);
    EXPECT_EQ(t.simulation.presented(), nullptr);

    // Showing used up the load; a second show without a new load is refused with an event rather
    // than ignored.
    ad->show();
    t.simulation.pump();
    EXPECT_EQ(log.take(), std::vector<std::string>{"failedToShow: The ad has already been shown."});
}

// The steps bracket the moment of the reward: nothing at 4.9 s, granted by 5.1 s. It does not
// depend on the closing tap, which brings only "closed".
TEST(AdSimulation, TheRewardIsGrantedWhenTheCountdownEndsBeforeTheClosingTap) {
    AdTestWorld t;
    auto ad = RewardedAd::create(t.ads(), kUnitId);
    ad->load({});
    t.simulation.pump();
    EventLog log;
    log.watch(*ad);
    ad->show();
    t.world.stepSeconds(4.9);
    t.simulation.pump();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"opening", "impression", "paid USD 4200"}));
    t.world.stepSeconds(0.2);
    t.simulation.pump();
    EXPECT_EQ(log.take(), std::vector<std::string>{"reward 10"});
    t.tap();
    t.simulation.pump();
    EXPECT_EQ(log.take(), std::vector<std::string>{"closed"});
}

// The order of the calls matters: first must be on screen before it is shown again and before
// second is tried. One log per ad shows which of them each answer went to.
TEST(AdSimulation, ShowRefusalsAndARepeatedShowOfTheAdOnScreen) {
    AdTestWorld t;
    auto notLoaded = InterstitialAd::create(t.ads(), kUnitId);
    auto first = t.loadedInterstitial();
    auto second = t.loadedInterstitial();
    auto destroyed = t.loadedInterstitial();
    destroyed->destroy();
    EventLog notLoadedLog, firstLog, secondLog, destroyedLog;
    notLoadedLog.watch(*notLoaded);
    firstLog.watch(*first);
    secondLog.watch(*second);
    destroyedLog.watch(*destroyed);

    notLoaded->show();
    first->show();
    first->show();
    second->show();
    destroyed->show();
    t.simulation.pump();
    EXPECT_EQ(notLoadedLog.take(), std::vector<std::string>{"failedToShow: The ad is not ready."});
    EXPECT_EQ(firstLog.take(), (std::vector<std::string>{"opening", "impression", "paid USD 4200"}))
        << "asking again for the ad on screen is absorbed by its presentation";
    EXPECT_EQ(secondLog.take(), std::vector<std::string>{"failedToShow: Another ad is already showing."});
    EXPECT_TRUE(destroyedLog.events.empty()) << "a destroyed ad reports nothing";
    EXPECT_TRUE(second->isLoaded()) << "a refused ad stays ready";
}

// Covers both moments at which an ad can be destroyed: with its answer still on the way, when the
// answer must be dropped, and while on screen, when its view must go too.
TEST(AdSimulation, ADestroyedAdReportsNothingMoreAndLeavesTheScreen) {
    AdTestWorld t;
    auto pending = InterstitialAd::create(t.ads(), kUnitId);
    EventLog log;
    log.watch(*pending);
    pending->load({});
    pending->destroy();
    t.simulation.pump();
    EXPECT_TRUE(log.events.empty());

    auto shown = t.loadedInterstitial();
    shown->show();
    t.world.step();
    shown->destroy();
    // Two frames are allowed for the view to be removed.
    t.world.step();
    t.world.step();
    EXPECT_EQ(t.world.find(AdViews::kFullScreenName), nullptr);
    EXPECT_EQ(t.simulation.presented(), nullptr);
}

TEST(AdSimulation, TheFullScreenAdKeepsTapsFromTheGamesControls) {
    AdTestWorld t;
    GameObject& canvas = ui::UiFactory::canvas(t.world, "Game UI").gameObject();
    ui::Button& button = ui::UiFactory::button("Play", canvas, "Play");
    // The button fills the canvas, so a tap that got through the advertisement anywhere would be
    // counted.
    ui::RectTransform::of(button.gameObject()).stretch();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    auto ad = t.loadedInterstitial();
    ad->show();
    // Just past the three-second countdown, so the next tap closes the ad.
    t.world.stepSeconds(3.1);
    t.tap();
    t.world.step();
    EXPECT_EQ(clicks, 0) << "the closing tap lands on the advertisement";
    EXPECT_EQ(t.simulation.presented(), nullptr);
    t.tap();
    t.world.step();
    // The same tap now reaches the button, which proves that the zero above was due to the
    // advertisement and not to a dead button.
    EXPECT_EQ(clicks, 1);
}

// Toys read the pointer and the touches themselves: while an advertisement covers the
// game none of its taps, the closing one included, may reach them.
TEST(AdSimulation, TheFullScreenAdKeepsItsTapsFromTheToysBelow) {
    // Adds up what it sees in every frame, so a touch visible for even one frame leaves a count
    // above zero.
    struct PointerReader : Component {
        int presses = 0, touches = 0;
        void onUpdate() override {
            presses += world().input().pointerPressedThisFrame();
            touches += world().input().touchCount();
        }
    };
    AdTestWorld t;
    auto& reader = t.world.createObject("Toy").addComponent<PointerReader>();
    auto ad = t.loadedInterstitial();
    ad->show();
    t.world.step();
    // A finger held for several frames and a tap, both during the countdown; the finger is lifted
    // before the closing tap so that only that tap ends the ad.
    t.world.touch(1, {100, 100});
    t.tap();
    t.world.step(2);
    t.world.lift(1);
    t.world.stepSeconds(3.1);
    t.tap();
    t.world.step(2);
    EXPECT_EQ(t.simulation.presented(), nullptr);
    EXPECT_EQ(reader.presses, 0);
    EXPECT_EQ(reader.touches, 0);
    t.tap();
    t.world.step(2);
    EXPECT_EQ(reader.presses, 1) << "with the advertisement gone the game sees taps again";
}

TEST(AdSimulation, ABannerDocksAtItsPositionWhileLoaded) {
    struct Case {
        AdPosition position;
        // Measured from the lower left corner. The strip is 480 x 75 pixels, so centred it starts
        // at (540 - 480) / 2 = 30, at the right edge at 60, at the top at 960 - 75 = 885, and in
        // the middle at 885 / 2 = 442.5.
        float left, bottom; // of the strip, in pixels of a 540 x 960 screen (1.5 pixels a point)
    };
    const Case cases[] = {
        {AdPosition::Top, 30, 885},       {AdPosition::Bottom, 30, 0},    {AdPosition::TopLeft, 0, 885},
        {AdPosition::TopRight, 60, 885},  {AdPosition::BottomLeft, 0, 0}, {AdPosition::BottomRight, 60, 0},
        {AdPosition::Center, 30, 442.5f},
    };
    for (const Case& c : cases) {
        AdTestWorld t;
        auto banner = BannerView::create(t.ads(), kUnitId, AdSize::banner(), c.position);
        banner->load({});
        t.world.step();
        // The world has stepped but the answer has not been delivered, so nothing may be docked
        // yet.
        EXPECT_EQ(t.world.find(AdViews::kBannerName), nullptr) << "not before it has loaded";
        t.deliver();
        GameObject* view = t.world.find(AdViews::kBannerName);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(showsText(*view, "Test ad"));
        const Rect strip = AdViews::bannerScreenRect(*view);
        EXPECT_FLOAT_EQ(strip.x, c.left) << int(c.position);
        EXPECT_FLOAT_EQ(strip.y, c.bottom) << int(c.position);
        EXPECT_FLOAT_EQ(strip.width, 480);
        EXPECT_FLOAT_EQ(strip.height, 75);

        banner->destroy();
        t.world.step();
        t.world.step();
        EXPECT_EQ(t.world.find(AdViews::kBannerName), nullptr);
    }
}

// A banner has no show() step: loading it is enough to put it on screen and record its impression.
// Its tap opens a full-screen picture, and "opening" and "closed" are about that picture, not the
// banner.
TEST(AdSimulation, ALoadedBannerReportsItsImpressionAndATapOpensItsLandingPicture) {
    AdTestWorld t;
    auto banner = BannerView::create(t.ads(), kUnitId, AdSize::banner(), AdPosition::Bottom);
    EventLog log;
    log.watch(*banner);
    banner->load({});
    t.deliver();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"loaded", "impression", "paid USD 4200"}));

    // Inside the strip docked at the bottom, which spans x 30 to 510 and y 0 to 75.
    t.tap({270, 30});
    t.simulation.pump();
    EXPECT_EQ(log.take(), std::vector<std::string>{"opening"});
    EXPECT_NE(t.world.find(AdViews::kFullScreenName), nullptr);
    t.world.step();
    // One frame after opening is enough: the landing picture has no countdown to wait for.
    t.tap();
    t.simulation.pump();
    EXPECT_EQ(log.take(), std::vector<std::string>{"closed"});
    EXPECT_TRUE(banner->isLoaded()) << "the banner stays";
}

TEST(AdSimulation, ThreadedAnswersComeOnTheSdkThread) {
    AdTestWorld t(SdkThread::Mode::RealTime);
    auto ad = InterstitialAd::create(t.ads(), kUnitId);
    std::promise<std::thread::id> loadedOn;
    ad->loaded.add([&] { loadedOn.set_value(std::this_thread::get_id()); });
    ad->load({});
    // get() blocks until the callback has run on the other thread, so the ad's state can be read
    // after it without a race on timing.
    EXPECT_NE(loadedOn.get_future().get(), std::this_thread::get_id());
    EXPECT_TRUE(ad->isLoaded());
}

TEST(AdSimulation, InLockStepAnswersArriveOnTheSdkThreadAtTheSameWorldTimeEveryRun) {
    for (int run = 0; run < 3; ++run) {
        TestWorld world;
        AdSimulationOptions options = testing::scriptedOptions(SdkThread::Mode::LockStep);
        // Equal bounds leave no room for a random latency, so the answer is due at exactly 0.5 s
        // in each of the three runs.
        options.minLatencySeconds = options.maxLatencySeconds = 0.5;
        AdSimulation::install(world, options);
        auto ad = InterstitialAd::create(MobileAds::of(world), kUnitId);
        // A default id equals that of no running thread, so the last comparison counts only
        // together with the check that the ad has loaded.
        std::thread::id loadedOn;
        ad->loaded.add([&] { loadedOn = std::this_thread::get_id(); });
        ad->load({});
        world.stepSeconds(0.49);
        EXPECT_FALSE(ad->isLoaded());
        world.step();
        EXPECT_TRUE(ad->isLoaded()) << "in the first frame at 0.5 s";
        EXPECT_NE(loadedOn, std::this_thread::get_id());
    }
}

TEST(AdSimulation, LoadsAreRecordedWithTheirRequestAndThread) {
    AdTestWorld t;
    auto ad = InterstitialAd::create(t.ads(), kUnitId);
    ad->load({{"calm"}, true, true});
    // Read without a pump: the request is recorded during load() itself, which is why the thread
    // noted is the caller's and not the SDK's.
    const auto loads = t.simulation.loads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].format, AdFormat::Interstitial);
    EXPECT_EQ(loads[0].unitId, kUnitId);
    EXPECT_EQ(loads[0].request.keywords, std::vector<std::string>{"calm"});
    EXPECT_TRUE(loads[0].request.nonPersonalizedAds);
    EXPECT_TRUE(loads[0].request.underAgeOfConsent);
    EXPECT_EQ(loads[0].thread, std::this_thread::get_id());
}

} // namespace
} // namespace cb::ads
