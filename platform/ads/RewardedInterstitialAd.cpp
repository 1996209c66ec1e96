/*
 * Loads a rewarded interstitial in one step and carries two callbacks, one for the load's outcome
 * and one for the reward.
 */
#include "platform/ads/RewardedInterstitialAd.h"

namespace cb::ads {

RewardedInterstitialAd::RewardedInterstitialAd(MobileAds& ads, std::string unitId, LoadCallback done)
    : Ad(ads, AdFormat::RewardedInterstitial, std::move(unitId)), loadDone_(std::move(done)) {}

void RewardedInterstitialAd::load(MobileAds& ads, std::string unitId, const AdRequest& request, LoadCallback done) {
    std::shared_ptr<RewardedInterstitialAd> ad(new RewardedInterstitialAd(ads, std::move(unitId), std::move(done)));
    ad->startLoad(request);
}

void RewardedInterstitialAd::show(RewardCallback onReward) {
    {
        // Stored before the show starts, so an early reward finds it.
        std::lock_guard lock(rewardMutex_);
        onReward_ = std::move(onReward);
    }
    startShow();
}

void RewardedInterstitialAd::loadFinished(const AdError* error) { answerLoad(loadDone_, error); }

void RewardedInterstitialAd::rewardEarned(const Reward& reward) {
    RewardCallback callback;
    {
        std::lock_guard lock(rewardMutex_);
        // Copied under the lock but called after its release: a callback that calls show() would
        // otherwise deadlock.
        callback = onReward_;
    }
    if (callback) callback(reward);
}

} // namespace cb::ads
