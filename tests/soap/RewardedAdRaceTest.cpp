// The ad network on its own thread, with random latencies, fills and failures, against a
// player who asks for every format, taps, changes scenes under running advertisements and
// quits at random moments, and who (through the game's code) shows a rewarded advertisement
// again between an earned reward and its hand-off to the main thread: no data race (run it
// under the thread sanitizer preset), and every rewarded showing pays once when its reward is
// earned while its owner lives, never twice, never without being earned and never another
// showing's reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "ads/GoogleAdMobController.h"
#include "platform/ads.h"
#include "platform/engine/core/TestWorld.h"
#include "soap/RewardedAdOffer.h"

namespace {

// A component of the toy or game scene that offers rewarded advertisements.
class RewardTaker : public cb::Component {
public:
    RewardedAdOffer offer;
};

// One successful show of an offer: what the network reported and what the game paid.
struct Showing {
    std::shared_ptr<std::atomic<int>> earned = std::make_shared<std::atomic<int>>(0);
    cb::Ref<cb::Component> owner;
    std::shared_ptr<int> paid = std::make_shared<int>(0);
    bool earnedWhileOwnerLived = false;
};

constexpr int kLaunches = 12;
constexpr int kFramesPerLaunch = 400;

cb::ads::AdSimulationOptions threadedOptions(std::mt19937& random) {
    cb::ads::AdSimulationOptions options;
    options.mode = cb::ads::SdkThread::Mode::RealTime;
    options.minLatencySeconds = 0;
    options.maxLatencySeconds = 0.02;
    options.fillRate = std::uniform_real_distribution<double>(0.2, 1.0)(random);
    options.countdownSeconds = 0.05;
    options.rewardedCountdownSeconds = 0.05;
    return options;
}

void addScenes(cb::World& world) {
    for (const char* name : {"A", "B"})
        world.addScene(name, [](cb::World& w) { w.createObject("Taker").addComponent<RewardTaker>(); });
}

class Launch {
public:
    explicit Launch(std::mt19937& random) : random_(random) {
        world_ = std::make_unique<cb::TestWorld>();
        network_ = &cb::ads::AdSimulation::install(*world_, threadedOptions(random));
        addScenes(*world_);
        world_->openScene(0);
        cb::GameObject& ads = world_->createObject("Ads");
        ads.addComponent<GoogleAdMobController>(world_->settings());
        world_->keepAcrossScenes(ads);
    }

    // One frame: maybe an action, the frame, a random pause; then the checks of every showing.
    void playFrame() {
        for (Showing& s : showings_)
            s.earnedWhileOwnerLived = s.earnedWhileOwnerLived || (s.earned->load() > 0 && s.owner);
        std::vector<bool> dueBefore;
        for (const Showing& s : showings_) dueBefore.push_back(s.earnedWhileOwnerLived && *s.paid == 0);
        act();
        world_->step();
        std::this_thread::sleep_for(std::chrono::microseconds(pick(0, 1500)));
        for (size_t i = 0; i < showings_.size(); ++i) {
            const Showing& s = showings_[i];
            ASSERT_LE(*s.paid, 1) << "a reward paid twice";
            if (*s.paid > 0) {
                ASSERT_GT(s.earned->load(), 0) << "a reward paid that was never earned";
            }
            if (i < dueBefore.size() && dueBefore[i]) {
                ASSERT_EQ(*s.paid, 1) << "an earned reward was lost";
            }
        }
    }

    size_t paidShowings() const {
        size_t n = 0;
        for (const Showing& s : showings_) n += *s.paid;
        return n;
    }

    size_t shownAgain() const { return shownAgain_; }

    // Quitting: the world goes while the network's thread may be answering.
    void quit() { world_.reset(); }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void act() {
        GoogleAdMobController* ads = GoogleAdMobController::instance.get();
        if (ads && rewardAwaitingHandOff() && pick(0, 1) == 0) {
            showAgain(*ads);
            return;
        }
        if (!ads || pick(0, 9) != 0) return;
        // A full-screen advertisement takes every touch: the player can only tap it away,
        // while the game may still change scenes underneath.
        const int action = network_->presented() ? pick(7, 9) : pick(0, 9);
        switch (action) {
        case 0:
        case 1: showOffer(*ads); break;
        case 2: ads->ShowInterstitialAd(); break;
        case 3: ads->RequestAndLoadRewardedAd(); break;
        case 4: ads->ShowAppOpenAd(); break;
        case 5: ads->RequestAndLoadAppOpenAd(); break;
        case 6: pick(0, 1) ? ads->RequestAndLoadRewardedInterstitialAd() : ads->ShowRewardedInterstitialAd(); break;
        case 7: world_->loadScene(pick(0, 1)); break;
        default: world_->tap({float(pick(0, 540)), float(pick(0, 960))}); break;
        }
    }

    void showOffer(GoogleAdMobController& ads) {
        auto* taker = world_->findObjectOfType<RewardTaker>();
        if (!taker || !RewardedAdOffer::Available()) {
            RewardedAdOffer::EnsureLoading();
            return;
        }
        Showing showing;
        showing.owner = taker;
        // Attached after the controller's own handler, so a count seen here means the
        // controller has already handed the reward to the main thread.
        ads.rewardedAd->userEarnedReward.add([earned = showing.earned](const cb::ads::Reward&) { ++*earned; });
        if (taker->offer.Show(taker, [paid = showing.paid] { ++*paid; }, {})) showings_.push_back(showing);
    }

    // The network has reported a reward that the main thread has not been handed yet.
    bool rewardAwaitingHandOff() const {
        return std::any_of(showings_.begin(), showings_.end(),
                           [](const Showing& s) { return s.earned->load() > 0 && *s.paid == 0 && s.owner; });
    }

    // A show straight through the controller, whatever its rewarded advertisement's state
    // (on screen, shown, or a fresh one that cannot present over the one on screen).
    void showAgain(GoogleAdMobController& ads) {
        auto* taker = world_->findObjectOfType<RewardTaker>();
        if (!taker || !ads.rewardedAd) return;
        Showing showing;
        showing.owner = taker;
        ads.rewardedAd->userEarnedReward.add([earned = showing.earned](const cb::ads::Reward&) { ++*earned; });
        ads.ShowRewardedAd([paid = showing.paid] { ++*paid; }, {});
        showings_.push_back(showing);
        ++shownAgain_;
    }

    std::mt19937& random_;
    std::unique_ptr<cb::TestWorld> world_;
    cb::ads::AdSimulation* network_ = nullptr;
    std::vector<Showing> showings_;
    size_t shownAgain_ = 0;
};

TEST(RewardedAdRaceTest, RewardsArePaidOnceWhateverTheNetworkTimingScenesAndQuits) {
    std::mt19937 random(0xAD5EED);
    size_t paid = 0, shownAgain = 0;
    for (int launch = 0; launch < kLaunches; ++launch) {
        Launch game(random);
        const int quitAt = std::uniform_int_distribution<int>(kFramesPerLaunch / 2, kFramesPerLaunch)(random);
        for (int frame = 0; frame < quitAt; ++frame) {
            game.playFrame();
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "launch " << launch << ", frame " << frame;
        }
        paid += game.paidShowings();
        shownAgain += game.shownAgain();
        game.quit();
    }
    // A run in which no reward was ever paid, or nothing shown before a hand-off, would prove nothing.
    EXPECT_GT(paid, 0u);
    EXPECT_GT(shownAgain, 0u);
}

} // namespace
