#pragma once
// One offer of a rewarded advertisement (the reward wheel's watch-video button, the shop's
// free coins): shows the ad through the ad controller and pays the reward at most once per
// offer, however often the network reports it earned, and never to a component that is gone.
// The controller hands the earned reward to the main thread, so `earned` runs there.
// Main thread only.
#include <functional>
#include <memory>

#include "platform/ads/RewardedAd.h"
#include "platform/engine.h"

class RewardedAdOffer {
public:
    // True when the ad controller is alive and holds a loaded rewarded advertisement.
    static bool Available();
    // Asks the controller for a rewarded advertisement unless one is loaded or loading.
    static void EnsureLoading();

    // Shows the advertisement. `earned` runs once for this showing, when the reward is
    // earned, while `owner` is alive; `unavailable` runs at once when there is no
    // advertisement to show. A Show while this offer's advertisement is on screen is
    // ignored. Returns whether an advertisement was shown.
    bool Show(cb::Ref<cb::Component> owner, std::function<void()> earned, std::function<void()> unavailable);
    // True while this offer's advertisement is on screen and has not paid yet.
    bool pending() const;

private:
    struct Showing {
        bool paid = false;
        std::weak_ptr<cb::ads::RewardedAd> ad;
    };
    std::shared_ptr<Showing> showing_;
};
