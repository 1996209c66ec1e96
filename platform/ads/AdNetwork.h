#pragma once
// The network side of the ad SDK: what a platform's network does with the requests of the
// advertisement objects. MobileAds owns exactly one (the desktop simulation unless another
// is installed) and destroys it before anything else it owns, so a network's own thread
// may hand work to MobileAds::runOnMainThread until it has stopped.
#include <functional>
#include <memory>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace cb::ads {

class Ad;

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Main thread. `done` runs on the SDK thread once the network is ready.
    virtual void initialize(std::function<void(const InitializationStatus&)> done) = 0;
    // Main thread. The answer comes later on the SDK thread (Ad::reportLoaded or
    // Ad::reportFailedToLoad); the state of `ad` is already Loading.
    virtual void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) = 0;
    // Main thread. Presents a loaded advertisement, or reports why it cannot.
    virtual void show(const std::shared_ptr<Ad>& ad) = 0;
    // Main thread, once per frame at the pointer-event step, before the game sees input and
    // before the main-thread queue runs.
    virtual void update() = 0;
};

} // namespace cb::ads
