#pragma once
// A full-screen advertisement that grants the player a reward for watching it to the end;
// it can be shown once per load. Events: loaded, failedToLoad, opening, failedToShow,
// closed, userEarnedReward, impressionRecorded, paid. Main thread, apart from the events.
#include <memory>
#include <string>

#include "platform/ads/Ad.h"

namespace cb::ads {

class RewardedAd : public Ad {
public:
    static std::shared_ptr<RewardedAd> create(MobileAds& ads, std::string unitId);

    AdEvent<Reward> userEarnedReward;

    void load(const AdRequest& request) { startLoad(request); }
    // Presents it if loaded; otherwise failedToShow follows.
    void show() { startShow(); }

private:
    RewardedAd(MobileAds& ads, std::string unitId);
    void rewardEarned(const Reward& reward) override { userEarnedReward.invoke(reward); }
};

} // namespace cb::ads
