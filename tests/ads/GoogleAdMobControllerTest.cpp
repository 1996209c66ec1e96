/*
 * Drives GoogleAdMobController against a simulated ad SDK and checks the log lines, load requests
 * and fields it leaves behind. An SDK answer arrives in two stages: pumping the simulation runs
 * the callbacks, which log, and the next world step runs the work they handed to the main thread,
 * which changes fields or sends requests. The fixture's helpers bring a controller to a known
 * stage, and the tests then call its methods directly. Manual mode lets a test stop between the
 * two stages, while the threaded fixture waits for conditions instead.
 */
#include "ads/GoogleAdMobController.h"

#include <gtest/gtest.h>
#include <thread>

#include "platform/ads/AdViews.h"

#include "tests/platform/ads/AdTestWorld.h"

namespace {

using cb::ads::AdFormat;
using cb::ads::LoadOutcome;

// Compared as a whole with the log, so the order counts. Rewarded interstitials are missing
// because the controller does not request them at start; a test has to ask for one itself.
const std::vector<std::string> kInitialRequests = {"Requesting Banner ad.", "Requesting Interstitial ad.",
                                                   "Requesting Rewarded ad.", "Requesting App Open ad."};

// GoogleTest builds a new fixture for each test, so the log, the recorded loads and the
// preferences do not carry over from one test to the next.
struct ControllerTest : ::testing::Test {
    explicit ControllerTest(cb::ads::SdkThread::Mode mode = cb::ads::SdkThread::Mode::Manual) : t(mode) {}

    // The build settings are handed to the constructor, so a test that changes them must do so
    // before this call. The controller is only added here; its start-up waits for the first world
    // step.
    GoogleAdMobController& addController(const std::string& name = "Ads") {
        return t.world.createObject(name).addComponent<GoogleAdMobController>(t.world.settings());
    }

    // The controller starts, the SDK reports it is ready, and the follow-up requests run.
    GoogleAdMobController& started() {
        // On return the four initial loads are recorded but not yet answered, so a test can still
        // watch them arrive.
        GoogleAdMobController& ads = addController();
        t.world.step();
        t.deliver();
        return ads;
    }

    // Every load answered and handed over to the main thread.
    GoogleAdMobController& startedAndLoaded() {
        // The second delivery answers the loads. A scripted failure counts as an answer too, so a
        // format scripted with no fill comes back from here without a loaded advertisement.
        GoogleAdMobController& ads = started();
        t.deliver();
        return ads;
    }

    // Lists the requests made, in order, whether or not they have been answered or have succeeded.
    std::vector<AdFormat> loadedFormats() const {
        std::vector<AdFormat> formats;
        for (const auto& load : t.simulation.loads()) formats.push_back(load.format);
        return formats;
    }

    // Counts requests, failed and unanswered ones included, which makes it the check for unwanted
    // retries. The comparison adds 1 for a match and 0 otherwise.
    size_t loadsOf(AdFormat format) const {
        size_t n = 0;
        for (const auto& load : t.simulation.loads()) n += load.format == format;
        return n;
    }

    // Lines logged from `first` on, in order.
    std::vector<std::string> linesFrom(size_t first) const {
        // Kept in a local so that both iterators below come from the same vector. A start beyond
        // the end is clamped and gives an empty list instead of an invalid range.
        const auto lines = t.world.logLines();
        return {lines.begin() + long(std::min(first, lines.size())), lines.end()};
    }

    // Lets a shown advertisement finish its countdown and closes it with a tap.
    void watchToTheEndAndClose() {
        // The wait must come before the tap, and the delivery after it brings in the closing
        // callbacks together with their main-thread work.
        t.world.stepSeconds(5.1);
        t.tap();
        t.deliver();
    }

    // Holds the world and the simulated SDK. The controller references returned by the helpers
    // point into this world, so they are valid only while it and their object live.
    cb::ads::testing::AdTestWorld t;
};

// Here callbacks come from a separate SDK thread in their own time, so tests poll with stepUntil
// and cannot rely on a fixed number of deliveries.
struct ThreadedControllerTest : ControllerTest {
    ThreadedControllerTest() : ControllerTest(cb::ads::SdkThread::Mode::RealTime) {}
};

TEST_F(ControllerTest, InitialisationRequestsBannerInterstitialRewardedAndAppOpenOnTheNextFrame) {
    GoogleAdMobController& ads = addController();
    t.world.step();
    // True after the first step although no banner has been requested yet, as the empty list of
    // loads below shows.
    EXPECT_TRUE(ads.IsBannerShowing);
    EXPECT_TRUE(t.world.logLines().empty()) << "initialising is asynchronous";

    t.simulation.pump();
    EXPECT_EQ(t.world.logLines(), std::vector<std::string>{"Initialization complete."});
    EXPECT_TRUE(t.simulation.loads().empty()) << "the requests wait for the main thread";

    t.world.step();
    // Index 1 skips the "Initialization complete." line that was checked above.
    EXPECT_EQ(linesFrom(1), kInitialRequests);
    EXPECT_EQ(loadedFormats(),
              (std::vector<AdFormat>{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}));
    for (const auto& load : t.simulation.loads()) {
        EXPECT_EQ(load.request.keywords, std::vector<std::string>{"calm-toys-sample"});
        EXPECT_TRUE(cb::ads::AdSimulation::isValidUnitId(load.unitId)) << load.unitId;
    }
    // The first load is the banner's, as the order checked above guarantees.
    EXPECT_EQ(t.simulation.loads()[0].unitId, ads.Banner_Id);
}

// The banner's paid event follows its load directly because it shows itself, while the full-screen
// formats log theirs only once a test shows them.
TEST_F(ControllerTest, SuccessfulLoadsLogTheirLinesAndStoreTheArrivals) {
    GoogleAdMobController& ads = started();
    const size_t before = t.world.logLines().size();
    t.simulation.pump();
    EXPECT_EQ(linesFrom(before), (std::vector<std::string>{
                                     "Banner ad loaded.",
                                     "Banner ad received a paid event. (currency: USD, value: 4200",
                                     "Interstitial ad loaded.",
                                     "Reward ad loaded.",
                                     "App Open ad loaded. Please background the app and return.",
                                 }));
    EXPECT_EQ(ads.appOpenAd, nullptr) << "stored on the main thread, at the next frame";
    t.world.step();
    // The app-open field stays null until a loaded advertisement is stored. The interstitial
    // object exists from the request on, so it is asked whether it has loaded.
    ASSERT_NE(ads.appOpenAd, nullptr);
    EXPECT_TRUE(ads.interstitialAd->isLoaded());
    EXPECT_NE(t.world.find(cb::ads::AdViews::kBannerName), nullptr) << "the banner shows itself";
}

// The outcomes are scripted before the controller starts, so that its first load of each format
// already meets them.
TEST_F(ControllerTest, FailingLoadsLogTheExactLines) {
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                            AdFormat::RewardedInterstitial})
        t.simulation.scriptLoad(format, LoadOutcome::noFill("No fill."));
    GoogleAdMobController& ads = started();
    ads.RequestAndLoadRewardedInterstitialAd();
    t.deliver();
    // The rewarded line carries no reason, unlike the other four. Each line must appear exactly
    // once.
    for (const char* line :
         {"Banner ad failed to load with error: No fill.", "Interstitial ad failed to load with error: No fill.",
          "Reward ad failed to load.", "App Open ad failed to load with error: No fill.",
          "Rewarded Interstitial ad load failed with error: No fill."})
        EXPECT_EQ(t.world.logCount(line), 1u) << line;
    EXPECT_EQ(ads.appOpenAd, nullptr);
    EXPECT_EQ(ads.rewardedInterstitialAd, nullptr);
    // Four loads from the start plus the explicit rewarded interstitial make 5; a retry would
    // raise the count.
    EXPECT_EQ(t.simulation.loads().size(), 5u) << "load failures are not retried";
}

TEST_F(ControllerTest, TwoInterstitialShowsBeforeTheLoadMakeTwoRequestsEachDestroyingThePrevious) {
    // No step has run, so the controller has sent no requests of its own and both loads below come
    // from the two shows.
    GoogleAdMobController& ads = addController();
    ads.ShowInterstitialAd();
    // This copy keeps the first object reachable after the field moves on to the second, so its
    // destruction can be checked.
    const auto first = ads.interstitialAd;
    ads.ShowInterstitialAd();
    const auto second = ads.interstitialAd;
    EXPECT_EQ(t.world.logLines(),
              (std::vector<std::string>{"Requesting Interstitial ad.", "Interstitial ad is not ready yet.",
                                        "Requesting Interstitial ad.", "Interstitial ad is not ready yet."}));
    EXPECT_EQ(loadsOf(AdFormat::Interstitial), 2u);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_NE(second, first);
    t.deliver();
    EXPECT_EQ(t.world.logCount("Interstitial ad loaded."), 1u) << "the destroyed one never reports";
    EXPECT_TRUE(second->isLoaded());
}

TEST_F(ControllerTest, AShownInterstitialLogsItsEventsAndTheNextShowRequestsAgain) {
    GoogleAdMobController& ads = startedAndLoaded();
    size_t before = t.world.logLines().size();
    ads.ShowInterstitialAd();
    EXPECT_NE(t.world.find(cb::ads::AdViews::kFullScreenName), nullptr);
    // Only the SDK side runs here, which shows that these events are logged straight from the
    // callbacks without waiting for a frame.
    t.simulation.pump();
    EXPECT_EQ(linesFrom(before), (std::vector<std::string>{
                                     "Interstitial ad opening.",
                                     "Interstitial ad recorded an impression.",
                                     "Interstitial ad received a paid event. (currency: USD, value: 4200",
                                 }));
    watchToTheEndAndClose();
    EXPECT_EQ(t.world.logCount("Interstitial ad closed."), 1u);
    // The single load is the one from the start. The used advertisement is not replaced until the
    // next show finds nothing ready and sends a request.
    EXPECT_EQ(loadsOf(AdFormat::Interstitial), 1u) << "closing does not request the next one";

    before = t.world.logLines().size();
    ads.ShowInterstitialAd();
    EXPECT_EQ(linesFrom(before),
              (std::vector<std::string>{"Requesting Interstitial ad.", "Interstitial ad is not ready yet."}));
}

TEST_F(ControllerTest, ShowRewardedAdWithoutAnObjectRunsTheFallbackOnceAndRequests) {
    GoogleAdMobController& ads = addController();
    int completed = 0, fallbacks = 0;
    // With no rewarded object the fallback runs inside the call itself, before anything is
    // delivered.
    ads.ShowRewardedAd([&] { ++completed; }, [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(t.world.logLines(),
              (std::vector<std::string>{"Requesting Rewarded ad.", "Rewarded ad is not ready yet."}));
    EXPECT_EQ(loadsOf(AdFormat::Rewarded), 1u);
    t.deliver();
    // Leaves time for the requested advertisement to load and, had it been shown by mistake, to
    // earn its reward. Neither callback may run again.
    t.world.stepSeconds(6);
    t.deliver();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(t.world.find(cb::ads::AdViews::kFullScreenName), nullptr) << "nothing was shown for that call";
}

// The fallback depends on whether a rewarded object exists, not on whether it has loaded. After a
// no-fill the object is still there, so the show goes ahead, fails and is logged, and the fallback
// count stays 0.
TEST_F(ControllerTest, ARewardedObjectIsShownWhateverItsLoadStateAndStaysAfterwards) {
    t.simulation.scriptLoad(AdFormat::Rewarded, LoadOutcome::noFill());
    GoogleAdMobController& ads = startedAndLoaded();
    int fallbacks = 0;
    ads.ShowRewardedAd([] {}, [&] { ++fallbacks; });
    t.deliver();
    EXPECT_EQ(fallbacks, 0);
    EXPECT_EQ(t.world.logCount("Reward ad failed to show with error: The ad is not ready."), 1u);
    EXPECT_EQ(loadsOf(AdFormat::Rewarded), 1u) << "only an explicit request replaces it";
}

TEST_F(ControllerTest, AnEmptyCompletionStillLogsTheRewardAmount) {
    GoogleAdMobController& ads = startedAndLoaded();
    ads.ShowRewardedAdd();
    t.deliver();
    // Takes the last three lines. With fewer than three in the log the subtraction wraps to a huge
    // number, which linesFrom clamps to an empty list, so the comparison fails cleanly.
    EXPECT_EQ(linesFrom(t.world.logLines().size() - 3),
              (std::vector<std::string>{"Reward ad opening.", "Reward ad recorded an impression.",
                                        "Rewarded ad received a paid event. (currency: USD, value: 4200"}));
    watchToTheEndAndClose();
    EXPECT_EQ(t.world.logCount("User earned Reward ad reward: 10"), 1u);
    EXPECT_EQ(t.world.logCount("Reward ad closed."), 1u);
}

// The reward of a show is handed to the main thread for the next frame; a second show that
// comes in between (of the advertisement still on screen, or of a fresh one that cannot
// present over it) must neither take the first show's reward nor lose it.
TEST(ControllerRewardTest, AnEarnedRewardPaysItsOwnShowWhateverIsShownBeforeItsHandOff) {
    // Each pass builds its own world, which is why this test does without the fixture. The step
    // and two deliveries below do the work of startedAndLoaded.
    for (const bool freshAdvertisement : {false, true}) {
        SCOPED_TRACE(freshAdvertisement ? "a fresh advertisement" : "the one on screen");
        cb::ads::testing::AdTestWorld world;
        GoogleAdMobController& ads = world.world.createObject("Ads").addComponent<GoogleAdMobController>(world.world.settings());
        world.world.step();
        world.deliver();
        world.deliver();
        int first = 0, second = 0;
        ads.ShowRewardedAd([&] { ++first; }, {});
        world.deliver();
        if (freshAdvertisement) {
            // Replaces the field while the first advertisement is still on screen, so the second
            // show goes to a loaded object that cannot present over it.
            ads.RequestAndLoadRewardedAd();
            world.deliver();
            ASSERT_TRUE(ads.rewardedAd->isLoaded());
        }
        world.world.stepSeconds(5.1);
        // Pumping without a step opens the gap under test: the reward is earned and logged, but
        // its hand-off still waits for the next frame.
        world.simulation.pump();
        ASSERT_TRUE(world.world.logged("User earned Reward ad reward: 10"));
        ASSERT_EQ(first, 0) << "the reward waits for the next frame";

        ads.ShowRewardedAd([&] { ++second; }, {});
        world.deliver();
        world.deliver();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0);
        // Closing the advertisement and running on for six seconds gives a repeated or misdirected
        // reward the chance to appear before the final counts.
        world.tap();
        world.deliver();
        world.world.stepSeconds(6);
        world.deliver();
        world.world.step();
        EXPECT_EQ(first, 1) << "paid once";
        EXPECT_EQ(second, 0) << "the second show never presented";
    }
}

TEST_F(ThreadedControllerTest, RequestsStateChangesAndTheRewardedCompletionRunOnTheMainThread) {
    GoogleAdMobController& ads = addController();
    const std::thread::id mainThread = std::this_thread::get_id();
    // The rewarded object exists before its load is answered, so it is checked for null and then
    // for being loaded. A non-null app-open field already means loaded.
    ASSERT_TRUE(t.stepUntil([&] { return ads.appOpenAd != nullptr && ads.rewardedAd && ads.rewardedAd->isLoaded(); }));
    for (const auto& load : t.simulation.loads()) EXPECT_EQ(load.thread, mainThread);

    // Records one thread id for each completion, so the same vector shows both where the callback
    // ran and how often.
    std::vector<std::thread::id> completedOn;
    int fallbacks = 0;
    ads.ShowRewardedAd([&] { completedOn.push_back(std::this_thread::get_id()); }, [&] { ++fallbacks; });
    ASSERT_TRUE(t.stepUntil([&] { return !completedOn.empty(); }));
    EXPECT_TRUE(t.world.logged("User earned Reward ad reward: 10"));
    EXPECT_EQ(completedOn, std::vector<std::thread::id>{mainThread});
    EXPECT_EQ(fallbacks, 0);

    // No further wait is needed before this tap, because the reward has already been paid.
    t.tap();
    ASSERT_TRUE(t.stepUntil([&] { return t.world.logged("Reward ad closed."); }));
    ads.ShowAppOpenAd();
    ASSERT_TRUE(t.stepUntil([&] { return ads.isShowingAppOpenAd; }));
    t.world.stepSeconds(3.1);
    t.tap();
    // The condition watches only the field; the next line checks that the showing flag has been
    // cleared by then as well.
    ASSERT_TRUE(t.stepUntil([&] { return ads.appOpenAd == nullptr; }));
    EXPECT_FALSE(ads.isShowingAppOpenAd);
    EXPECT_EQ(completedOn.size(), 1u);
}

TEST_F(ControllerTest, AppOpenShownTwiceBeforeItsPresentationLogsEveryLaterEventTwice) {
    GoogleAdMobController& ads = startedAndLoaded();
    // Held separately because the field is null after dismissal, and the test still has to ask
    // this object whether it was destroyed.
    const auto appOpen = ads.appOpenAd;
    ASSERT_NE(appOpen, nullptr);
    const size_t before = t.world.logLines().size();
    // Both calls come before the presentation and reach the same object, so each later event is
    // logged once for each call: two dismissals, for example, from one closing tap.
    ads.ShowAppOpenAd();
    ads.ShowAppOpenAd();
    t.deliver();
    EXPECT_EQ(linesFrom(before), (std::vector<std::string>{
                                     "App Open ad opened.",
                                     "App Open ad opened.",
                                     "App Open ad recorded an impression.",
                                     "App Open ad recorded an impression.",
                                     "App Open ad received a paid event. (currency: USD, value: 4200",
                                     "App Open ad received a paid event. (currency: USD, value: 4200",
                                 }));
    EXPECT_TRUE(ads.isShowingAppOpenAd);
    ads.ShowAppOpenAd(); // while it shows: nothing
    t.world.stepSeconds(3.1);
    t.tap();
    // Only the callbacks run here, so the dismissal is already logged while the flag and the field
    // wait for the step below.
    t.simulation.pump();
    EXPECT_EQ(t.world.logCount("App Open ad dismissed."), 2u);
    EXPECT_TRUE(ads.isShowingAppOpenAd) << "cleared on the main thread, at the next frame";
    t.world.step();
    EXPECT_FALSE(ads.isShowingAppOpenAd);
    EXPECT_EQ(ads.appOpenAd, nullptr);
    EXPECT_TRUE(appOpen->isDestroyed());

    const size_t after = t.world.logLines().size();
    // Unlike the interstitial and rewarded shows, this one neither logs nor requests anything when
    // there is no advertisement.
    ads.ShowAppOpenAd();
    t.deliver();
    EXPECT_EQ(t.world.logLines().size(), after) << "without an app-open advertisement it returns silently";
}

TEST_F(ControllerTest, AnAppOpenThatCannotBePresentedIsLoggedAndCleanedUp) {
    GoogleAdMobController& ads = startedAndLoaded();
    // The interstitial takes the screen first, which makes the app-open presentation fail. The
    // failure must clear the field just as a dismissal does.
    ads.ShowInterstitialAd();
    ads.ShowAppOpenAd();
    t.deliver();
    EXPECT_EQ(t.world.logCount("App Open ad failed to present with error: Another ad is already showing."), 1u);
    EXPECT_FALSE(ads.isShowingAppOpenAd);
    EXPECT_EQ(ads.appOpenAd, nullptr);
}

TEST_F(ControllerTest, RewardedInterstitialFromLoadToDismissal) {
    GoogleAdMobController& ads = startedAndLoaded();
    ads.ShowRewardedInterstitialAd();
    EXPECT_EQ(t.world.logLines().back(), "Rewarded Interstitial ad is not ready yet.");

    ads.RequestAndLoadRewardedInterstitialAd();
    EXPECT_EQ(t.world.logLines().back(), "Requesting Rewarded Interstitial ad.");
    // Pump and step are kept apart to show the order: the loaded line comes from the callback, and
    // the field is filled one step later.
    t.simulation.pump();
    EXPECT_EQ(t.world.logLines().back(), "Rewarded Interstitial ad loaded.");
    EXPECT_EQ(ads.rewardedInterstitialAd, nullptr);
    t.world.step();
    ASSERT_NE(ads.rewardedInterstitialAd, nullptr);

    ads.ShowRewardedInterstitialAd();
    t.deliver();
    watchToTheEndAndClose();
    // Each line is counted by itself, so this proves that every event came once but not the order
    // they came in.
    for (const char* line : {"Rewarded Interstitial ad presented.", "Rewarded Interstitial ad recorded an impression.",
                             "Rewarded Interstitial ad received a paid event. (currency: USD, value: 4200",
                             "Rewarded Interstitial ad Rewarded : 10", "Rewarded Interstitial ad dismissed."})
        EXPECT_EQ(t.world.logCount(line), 1u) << line;
    EXPECT_EQ(ads.rewardedInterstitialAd, nullptr);
}

TEST_F(ControllerTest, ASecondControllerDestroysItselfAndInstanceKeepsTheFirst) {
    t.world.addScene("Next", [](cb::World&) {});
    GoogleAdMobController& first = addController("First");
    GoogleAdMobController& second = addController("Second");
    // The step below destroys the second controller and leaves the plain reference dangling. The
    // Ref can still be tested and turns false.
    const cb::Ref<GoogleAdMobController> secondRef(second);
    EXPECT_EQ(GoogleAdMobController::instance.get(), &first);
    t.world.step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GoogleAdMobController::instance.get(), &first);
    t.simulation.pump();
    EXPECT_EQ(t.world.logCount("Initialization complete."), 1u) << "the copy never started the SDK";

    t.world.loadScene("Next");
    // The initial requests were still waiting when the scene changed. One banner request
    // afterwards shows that the surviving controller sent them, and only once.
    t.world.step();
    t.world.step();
    EXPECT_EQ(GoogleAdMobController::instance.get(), &first) << "survives scene loads";
    EXPECT_EQ(t.world.logCount("Requesting Banner ad."), 1u);
}

// Each case sets two stored preferences, where an empty value means the key is absent. With
// privacyAccepted 1 and GDPR 0 the request is non-personalised and marked under age; only 1 and 1
// clears both flags.
TEST_F(ControllerTest, RequestsArePersonalisedOnlyForAnAdultWhoAccepted) {
    struct Case {
        std::optional<int> privacyAccepted, gdpr;
        bool personalised;
    };
    const Case cases[] = {
        {{}, {}, false},                // the gate has not run yet
        {1, 0, false},                  // accepted at 16 or younger
        {1, {}, false},  {0, 1, false}, // not accepted
        {1, 1, true},                   // accepted above 16
    };
    GoogleAdMobController& ads = addController();
    for (const Case& c : cases) {
        // Removes the keys of the previous case, since a case with an empty value must find none.
        // One controller serves all cases, so the preferences have to be read anew for each
        // request.
        t.world.prefs().deleteAll();
        if (c.privacyAccepted) t.world.prefs().setInt("privacyAccepted", *c.privacyAccepted);
        if (c.gdpr) t.world.prefs().setInt("GDPR", *c.gdpr);
        ads.RequestAndLoadInterstitialAd();
        const cb::ads::AdRequest request = t.simulation.loads().back().request;
        EXPECT_EQ(request.nonPersonalizedAds, !c.personalised) << c.privacyAccepted.value_or(-1) << c.gdpr.value_or(-1);
        EXPECT_EQ(request.underAgeOfConsent, !c.personalised) << c.privacyAccepted.value_or(-1) << c.gdpr.value_or(-1);
        EXPECT_EQ(request.keywords.size(), 1u);
    }
}

TEST_F(ControllerTest, UnitIdsPositionAndKeywordComeFromTheBuildSettings) {
    const std::string bannerId = "cb-app-pub-9999999999999999/9999999999";
    // Must come before started(), because the constructor takes the settings in.
    t.world.settings().set("adBannerUnitId", bannerId);
    t.world.settings().set("adBannerPosition", 1.0);
    t.world.settings().set("adRequestKeyword", "quiet");
    GoogleAdMobController& ads = started();
    EXPECT_EQ(ads.Banner_Id, bannerId);
    EXPECT_EQ(ads.adPosition, cb::ads::AdPosition::Bottom);
    EXPECT_EQ(t.simulation.loads()[0].unitId, bannerId);
    EXPECT_EQ(t.simulation.loads()[0].request.keywords, std::vector<std::string>{"quiet"});

    // 9 lies outside 0 to 6, so the position falls back to the top with a log line. A temporary
    // controller is enough, as the constructor alone reads the position.
    t.world.settings().set("adBannerPosition", 9.0);
    EXPECT_EQ(GoogleAdMobController(t.world.settings()).adPosition, cb::ads::AdPosition::Top);
    EXPECT_TRUE(t.world.logged(
        "Build setting adBannerPosition must be a whole number from 0 to 6; docking the banner at the top"));
}

TEST_F(ControllerTest, DestroyOperationsDestroyTheObjectAndKeepTheField) {
    GoogleAdMobController& ads = startedAndLoaded();
    ads.DestroyBannerAd();
    ads.DestroyInterstitialAd();
    // Both fields still point to their objects after the destroy calls, so a non-null field does
    // not mean a usable advertisement.
    ASSERT_NE(ads.bannerView, nullptr);
    ASSERT_NE(ads.interstitialAd, nullptr);
    EXPECT_TRUE(ads.bannerView->isDestroyed());
    EXPECT_TRUE(ads.interstitialAd->isDestroyed());
    t.world.step();
    t.world.step();
    EXPECT_EQ(t.world.find(cb::ads::AdViews::kBannerName), nullptr);
    // The destroyed interstitial is still in its field but counts as not ready, so this show does
    // not present it.
    ads.ShowInterstitialAd();
    EXPECT_EQ(t.world.logLines().back(), "Interstitial ad is not ready yet.");
}

} // namespace
