/*
 * Each enabling starts a spin: the needle swings with its collider off until a timed sequence
 * calls CheckScore, which switches the collider on, kills the swing and offers the video button if
 * an advertisement is available. The earned reward hands the multiplier to the level-complete
 * panel and deactivates this object.
 */
#include "soap/DoubleReward.h"

#include "platform/tween.h"
#include "soap/LevelComplete.h"

void DoubleReward::onEnable() {
    if (neddleCol) neddleCol->setEnabled(false);
    if (watchVideoBtn) watchVideoBtn->setActive(false);
    StartReward();
}

void DoubleReward::StartReward() {
    rewardMultiplier = kDefaultMultiplier; // a new spin never inherits the last one's segment
    stopped_ = false;
    rewarded_ = false;
    if (cb::TweenAnimation* swing = pivot ? pivot->getComponent<cb::TweenAnimation>() : nullptr) swing->restart();
    RewardedAdOffer::EnsureLoading();
    startSequence(StopAfter(double(world().random().range(2, 5))), "CheckScore");
}

cb::Sequence DoubleReward::StopAfter(double seconds) {
    co_await cb::waitSeconds(seconds);
    CheckScore();
}

void DoubleReward::CheckScore() {
    // With the collider off until now, segments swept during the swing make no contact with it.
    if (neddleCol) neddleCol->setEnabled(true);
    if (cb::TweenAnimation* swing = pivot ? pivot->getComponent<cb::TweenAnimation>() : nullptr) swing->kill();
    stopped_ = true;
    if (watchVideoBtn) watchVideoBtn->setActive(RewardedAdOffer::Available());
}

void DoubleReward::AddReward() {
    if (rewarded_) return;
    // Set before paying, so a repeated call returns at the check above.
    rewarded_ = true;
    if (ref_LevelComplete) ref_LevelComplete->UpdateCoins(rewardMultiplier);
    gameObject().setActive(false);
}

void DoubleReward::ShowAds() {
    if (rewarded_) return;
    videoOffer_.Show(cb::Ref<cb::Component>(this), [this] { AddReward(); }, [this] {
        if (watchVideoBtn) watchVideoBtn->setActive(false);
    });
}
