/*
 * Tests the reward wheel that multiplies the player's coins. A needle swings over named segments,
 * stops after a random time, and only then touches the segment below it, whose name sets the
 * multiplier. That multiplier is paid once, either directly through AddReward or after a rewarded
 * advertisement. The helper builds the wheel with real colliders, so steps are needed after the
 * stop before the multiplier can be trusted. The later tests add a simulated advertisement
 * service, whose answers arrive only when the test calls deliver().
 */
#include "soap/DoubleReward.h"

#include <gtest/gtest.h>
#include <set>

#include "ads/GoogleAdMobController.h"
#include "platform/tween.h"
#include "soap/CheckRewardType.h"
#include "soap/LevelComplete.h"
#include "soap/RewardedAdOffer.h"
#include "soap/ShopManager.h"
#include "tests/platform/ads/AdTestWorld.h"
#include "tests/soap/SoapTestSupport.h"

namespace {

// A wheel seen face on: segments on an arc above the pivot, named in order from the left,
// and a needle whose tip sweeps them from -60 to 60 degrees and back.
struct Wheel {
    // The pointers are borrowed: the world owns the objects, so a Wheel must not be used after its
    // world is gone.
    DoubleReward* reward = nullptr;
    CheckRewardType* needle = nullptr;
    cb::GameObject* pivot = nullptr;
    LevelComplete* panel = nullptr;
    cb::GameObject* videoButton = nullptr;
};

// Used for both the segments and the needle's tip, so that the tip runs right through the segment
// boxes.
constexpr float kRadius = 3.0f;

// The names share the 120 degree arc equally. With swinging off the pivot stays at 0 and the
// needle points straight up, so a single segment, centred there, is sure to be hit.
Wheel addWheel(cb::World& world, const std::vector<std::string>& segments, bool swinging = true) {
    Wheel w;
    world.buildScope([&] {
        GameController& controller = soaptest::addController(world);
        w.panel = &world.createObject("LevelComplete").addComponent<LevelComplete>();
        w.panel->gameController = &controller;
        cb::GameObject& wheel = world.createObject("RewardWheel");
        w.videoButton = &world.createObject("WatchVideo");
        w.panel->videoBtn = w.videoButton;
        const float span = 120.0f / float(segments.size());
        for (size_t i = 0; i < segments.size(); ++i) {
            cb::GameObject& segment = world.createObject(segments[i], &wheel.transform());
            // The middle of segment i, counted down from 60. Seven names give a span of about 17.1
            // degrees, so the first lies at 51.4, the fourth at 0 and the last at -51.4. Positive
            // angles are on the left, hence the minus before the sine.
            const float degrees = 60.0f - span * (float(i) + 0.5f);
            const float radians = glm::radians(degrees);
            segment.transform().setLocalPosition({-std::sin(radians) * kRadius, std::cos(radians) * kRadius, 0});
            segment.transform().setLocalEulerAngles({0, 0, degrees});
            // As wide as the chord of its span, less 2 percent so that neighbours do not touch.
            // With seven segments that is 6 x sin(8.57) x 0.98, about 0.88.
            segment.addComponent<cb::BoxCollider>().setSize({2 * kRadius * std::sin(glm::radians(span / 2)) * 0.98f, 0.4f, 1});
        }
        w.pivot = &world.createObject("Pivot", &wheel.transform());
        if (swinging) {
            w.pivot->transform().setLocalEulerAngles({0, 0, 60});
            cb::TweenAnimation& swing = w.pivot->addComponent<cb::TweenAnimation>();
            // One sweep takes 0.7 seconds and the yoyo brings it back, so a full swing is 1.4
            // seconds and repeats without end. It does not start by itself.
            swing.steps.push_back({.type = cb::TweenAnimation::Type::LocalRotate, .to = {0, 0, -60}, .duration = 0.7,
                                   .ease = cb::Ease::InOutSine, .loops = -1, .loopType = cb::LoopType::Yoyo,
                                   .autoPlay = false});
        }
        cb::GameObject& tip = world.createObject("Needle", &w.pivot->transform());
        tip.transform().setLocalPosition({0, kRadius, 0});
        tip.addComponent<cb::Rigidbody>().setIsKinematic(true);
        cb::BoxCollider& collider = tip.addComponent<cb::BoxCollider>();
        collider.setSize({0.05f, 0.6f, 1});
        // As a trigger on a kinematic body the tip follows the pivot and reports contact without
        // pushing the segments.
        collider.setIsTrigger(true);
        w.needle = &tip.addComponent<CheckRewardType>();
        w.reward = &wheel.addComponent<DoubleReward>();
        w.reward->ref_LevelComplete = w.panel;
        w.reward->watchVideoBtn = w.videoButton;
        w.reward->pivot = w.pivot;
        w.reward->neddleCol = &collider;
        // The needle and the reward refer to each other: the reward switches the needle's
        // collider, and the needle hands back the multiplier it found.
        w.needle->ref_DoubleReward = w.reward;
    });
    return w;
}

// The segment index the needle points into, from its angle.
int segmentUnderNeedle(const Wheel& w, size_t segments) {
    float degrees = w.pivot->transform().localEulerAngles().z;
    // Angles may read from 0 to 360, so -60 comes back as 300 and is turned into -60 again. With
    // seven segments an upright needle then gives 60 / 17.1 = 3.5, index 3, the middle "5x".
    if (degrees > 180) degrees -= 360;
    return int((60.0f - degrees) / (120.0f / float(segments)));
}

TEST(DoubleRewardTest, TheNeedleStopsAfterTwoToFourSecondsAndTheSegmentUnderItSetsTheMultiplier) {
    const std::vector<std::string> names = {"2x", "3x", "4x", "5x", "4x", "3x", "2x"};
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // A different seed for each run moves the moment of the stop, and with it the segment.
        cb::TestWorld world({.seed = seed});
        Wheel w = addWheel(world, names);
        world.step();
        // The collider stays off during the swing. Otherwise each segment passed on the way would
        // set a multiplier.
        EXPECT_FALSE(w.reward->neddleCol->enabled());
        EXPECT_FALSE(w.videoButton->activeSelf());
        world.stepSeconds(1.9);
        EXPECT_FALSE(w.reward->stopped());
        ASSERT_TRUE(world.stepUntil([&] { return w.reward->stopped(); }, 200)) << "stopped by 4 seconds";
        // Two to four seconds, with a tenth to spare for whole frames.
        EXPECT_LE(world.time().time, 4.1);
        const float angle = w.pivot->transform().localEulerAngles().z;
        // These frames serve twice: they show that the pivot no longer moves, and they let the
        // contact reach the needle.
        world.step(3);
        EXPECT_FLOAT_EQ(w.pivot->transform().localEulerAngles().z, angle) << "the needle stands still";
        const int segment = segmentUnderNeedle(w, names.size());
        EXPECT_EQ(w.reward->rewardMultiplier, CheckRewardType::MultiplierOf(names[size_t(segment)]));
        seen.insert(w.reward->rewardMultiplier);
    }
    EXPECT_GE(seen.size(), 2u) << "different stops give different multipliers";
}

TEST(DoubleRewardTest, NamesOtherThanTwoToFiveTimesKeepTheDefaultAndEveryNewSpinStartsAtTwo) {
    // Zero means no match. The name has to fit exactly, so a capital X or swapped characters do
    // not count.
    for (const char* name : {"6x", "1x", "5X", "x5", ""}) EXPECT_EQ(CheckRewardType::MultiplierOf(name), 0) << name;
    cb::TestWorld world;
    Wheel w = addWheel(world, {"6x"}, false);
    world.step();
    w.reward->rewardMultiplier = 5; // left over from an earlier spin
    // Switching the wheel off and on starts a new spin, and the multiplier must be back at 2 at
    // once, without a step.
    w.reward->gameObject().setActive(false);
    w.reward->gameObject().setActive(true);
    EXPECT_EQ(w.reward->rewardMultiplier, 2);
    ASSERT_TRUE(world.stepUntil([&] { return w.reward->stopped(); }, 300));
    world.step(3);
    // Proves that there was a contact, so the 2 below was kept in spite of "6x" and not because
    // nothing was touched.
    EXPECT_TRUE(world.logged("6x")) << "the needle touched the segment";
    EXPECT_EQ(w.reward->rewardMultiplier, 2);
}

TEST(DoubleRewardTest, AddRewardMultipliesTheBalanceOnceAndHidesTheWheel) {
    cb::TestWorld world;
    Wheel w = addWheel(world, {"3x"}, false);
    GameController::COINS = 40;
    world.step();
    ASSERT_TRUE(world.stepUntil([&] { return w.reward->stopped(); }, 300));
    world.step(2);
    // 40 x 3 = 120. A second payment would make it 360, so the repeated call must find the reward
    // already given.
    w.reward->AddReward();
    w.reward->AddReward();
    EXPECT_EQ(GameController::COINS, 120);
    EXPECT_EQ(world.prefs().getInt("COINS"), 120);
    EXPECT_FALSE(w.reward->gameObject().activeSelf());
}

struct WatchVideoTest : ::testing::Test {
    cb::ads::testing::AdTestWorld t;
    GoogleAdMobController* ads = nullptr;
    Wheel w;

    void SetUp() override {
        ads = &t.world.createObject("Ads").addComponent<GoogleAdMobController>(t.world.settings());
        // The advertisement has to be loaded before the wheel stops, as that decides whether the
        // video button shows. Hence the step and both deliveries come before the wheel is built.
        t.world.step();
        t.deliver();
        t.deliver();
        w = addWheel(t.world, {"4x"}, false);
        GameController::COINS = 25;
        t.world.step();
        ASSERT_TRUE(t.world.stepUntil([&] { return w.reward->stopped(); }, 300));
        t.world.step(2);
    }
};

TEST_F(WatchVideoTest, TheRewardIsEarnedOnceEvenWhenTheAdReportsItTwice) {
    ASSERT_TRUE(w.videoButton->activeSelf()) << "a loaded advertisement shows the button";
    // Held from before the showing, so the same advertisement can still report a reward later,
    // whatever the controller does with its own pointer.
    const auto ad = ads->rewardedAd;
    w.reward->ShowAds();
    w.reward->ShowAds(); // a second press while the advertisement is on screen
    t.deliver();
    EXPECT_EQ(GameController::COINS, 25) << "nothing before the reward is earned";
    // Runs past the advertisement's countdown, after which the reward is reported: 25 x 4 = 100.
    t.world.stepSeconds(5.1);
    t.deliver();
    EXPECT_EQ(GameController::COINS, 100);
    // The amount of 10 plays no part. A second payout would give 400, and adding the amount would
    // give 110.
    ad->userEarnedReward.invoke(cb::ads::Reward{"Reward", 10});
    t.deliver();
    EXPECT_EQ(GameController::COINS, 100) << "a repeated reward event pays nothing more";
    EXPECT_FALSE(w.reward->gameObject().activeSelf());
}

// The wheel's video spends the loaded advertisement; the shop, opened next, asks for another,
// so its free-coins video comes back without waiting for the next level's wheel.
TEST_F(WatchVideoTest, TheShopOpenedAfterTheWheelsVideoLoadsTheNextOne) {
    w.reward->ShowAds();
    t.world.stepSeconds(5.1);
    t.deliver();
    t.tap(); // the advertisement, closed once its countdown is over
    t.deliver();
    ASSERT_EQ(GameController::COINS, 100);
    // Makes sure the loaded advertisement is really spent, or the check at the end would pass
    // without the shop asking for one.
    ASSERT_FALSE(RewardedAdOffer::Available());
    soaptest::Shop s = soaptest::addShop(t.world, 3, false);
    cb::GameObject* video = nullptr;
    t.world.buildScope([&] { video = &t.world.createObject("FreeCoins", &s.shop->transform()); });
    s.shop->freeCoinsButton = *video;
    // Comes after the button is assigned, because opening the shop is what starts the new request
    // and decides on the button.
    s.shop->gameObject().setActive(true);
    t.deliver();
    t.deliver();
    EXPECT_TRUE(RewardedAdOffer::Available());
    EXPECT_TRUE(video->activeSelf());
}

TEST(WatchVideoWithoutAdTest, NoLoadedAdvertisementHidesTheButtonAndChangesNothing) {
    cb::ads::testing::AdTestWorld t;
    // Scripted before the controller exists, so that its very first request already comes back
    // empty.
    t.simulation.scriptLoad(cb::ads::AdFormat::Rewarded, cb::ads::LoadOutcome::noFill());
    t.world.createObject("Ads").addComponent<GoogleAdMobController>(t.world.settings());
    t.world.step();
    t.deliver();
    t.deliver();
    Wheel w = addWheel(t.world, {"5x"}, false);
    GameController::COINS = 30;
    t.world.step();
    ASSERT_TRUE(t.world.stepUntil([&] { return w.reward->stopped(); }, 300));
    EXPECT_FALSE(w.videoButton->activeSelf());
    // Called although the button is hidden: without an advertisement nothing may be paid, so 30
    // must not become 150.
    w.reward->ShowAds();
    t.deliver();
    EXPECT_EQ(GameController::COINS, 30);
}

} // namespace
