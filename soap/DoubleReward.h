#pragma once
// The reward wheel of the level-complete panel: a needle swings over segments named "2x" to
// "5x" and stops after two to four seconds; the segment under it (reported by the needle's
// CheckRewardType) sets the multiplier. The watch-video button shows a rewarded
// advertisement; when the reward is earned the whole balance is multiplied, once per spin,
// and the wheel goes away. Without a loaded advertisement the button stays hidden.
// Main thread only.
#include "platform/engine.h"
#include "soap/RewardedAdOffer.h"

class LevelComplete;

class DoubleReward : public cb::Component {
public:
    static constexpr int kDefaultMultiplier = 2;

    // Set in scene data.
    cb::Ref<LevelComplete> ref_LevelComplete;
    cb::Ref<cb::GameObject> watchVideoBtn;
    cb::Ref<cb::GameObject> pivot; // carries the TweenAnimation that swings the needle
    cb::Ref<cb::BoxCollider> neddleCol;

    int rewardMultiplier = kDefaultMultiplier;

    void StartReward();
    void CheckScore();
    void AddReward();
    void ShowAds();

    // True from the needle's stop until the reward is applied or refused.
    bool stopped() const { return stopped_; }

    // Each showing of the wheel is a new spin.
    void onEnable() override;

private:
    cb::Sequence StopAfter(double seconds);

    bool stopped_ = false;
    bool rewarded_ = false;
    RewardedAdOffer videoOffer_;
};
