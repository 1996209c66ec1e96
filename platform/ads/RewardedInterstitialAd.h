#pragma once
// A full-screen advertisement shown at a pause in play that also grants a reward. It is
// loaded through load(), which hands over the object only once it has loaded; it can be
// shown once. Events: opening ("presented"), closed ("dismissed"), failedToShow ("failed
// to present"), paid, impressionRecorded. Main thread, apart from the callbacks and events.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/Ad.h"

namespace cb::ads {

class RewardedInterstitialAd : public Ad {
public:
    // On the SDK thread: the loaded advertisement and no error, or no advertisement and the error.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)>;
    using RewardCallback = std::function<void(const Reward&)>;

    static void load(MobileAds& ads, std::string unitId, const AdRequest& request, LoadCallback done);

    // Presents it; `onReward` runs on the SDK thread when the player has earned the reward.
    void show(RewardCallback onReward);

private:
    RewardedInterstitialAd(MobileAds& ads, std::string unitId, LoadCallback done);
    void loadFinished(const AdError* error) override;
    void rewardEarned(const Reward& reward) override;

    LoadCallback loadDone_;
    std::mutex rewardMutex_;
    RewardCallback onReward_;
};

} // namespace cb::ads
