/*
 * Offers the ad controller's rewarded advertisement to one caller. Show gives the controller a
 * callback that shares a Showing record with this object; the record's paid flag decides both
 * whether the callback may still pay and whether the offer is pending. The record holds the
 * advertisement weakly, so it does not keep alive one that the controller has dropped.
 */
#include "soap/RewardedAdOffer.h"

#include "ads/GoogleAdMobController.h"

bool RewardedAdOffer::Available() {
    GoogleAdMobController* ads = GoogleAdMobController::instance.get();
    return ads && ads->rewardedAd && ads->rewardedAd->isLoaded();
}

void RewardedAdOffer::EnsureLoading() {
    GoogleAdMobController* ads = GoogleAdMobController::instance.get();
    if (!ads) return;
    const auto& ad = ads->rewardedAd;
    // An advertisement on screen also holds back a request; any other state, or none at all, leads
    // to a new one.
    if (ad && (ad->isLoaded() || ad->state() == cb::ads::AdState::Loading || ad->state() == cb::ads::AdState::Showing))
        return;
    ads->RequestAndLoadRewardedAd();
}

bool RewardedAdOffer::Show(cb::Ref<cb::Component> owner, std::function<void()> earned,
                           std::function<void()> unavailable) {
    if (pending()) return false;
    GoogleAdMobController* ads = GoogleAdMobController::instance.get();
    if (!Available()) {
        cb::logLine("No rewarded advertisement is ready");
        if (unavailable) unavailable();
        EnsureLoading();
        return false;
    }
    auto showing = std::make_shared<Showing>();
    showing->ad = ads->rewardedAd;
    // Each showing has its own record, so a late report from an earlier one cannot mark this one
    // as paid.
    showing_ = showing;
    ads->ShowRewardedAd(
        [showing, owner, earned = std::move(earned)] {
            if (showing->paid || !owner) return;
            // Set before earned runs, so a report arriving during that call finds the reward
            // already paid.
            showing->paid = true;
            if (earned) earned();
        },
        std::move(unavailable));
    return true;
}

bool RewardedAdOffer::pending() const {
    if (!showing_ || showing_->paid) return false;
    const auto ad = showing_->ad.lock();
    return ad && ad->state() == cb::ads::AdState::Showing;
}
