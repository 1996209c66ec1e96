#pragma once
// The ad SDK's entry point in a world: initialisation, the main-thread executor and the
// network the advertisement objects talk to. An engine system
// (MobileAds::of(world)), living as long as the world.
//
// The executor: work that the SDK thread must not do itself (anything that touches game
// state) is queued with runOnMainThread and runs on the main thread at the pointer-event
// step of the next frame, before any component's onUpdate, in the order it was queued.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/core/EngineSystem.h"

namespace cb {
class World;
}

namespace cb::ads {

class MobileAds : public EngineSystem {
public:
    explicit MobileAds(World& world);
    ~MobileAds() override;

    // Main thread.
    static MobileAds& of(World& world);

    // Before the user interface and the physics press events, so an advertisement on
    // screen sees a tap first.
    int order() const override { return -1000; }

    // Starts the SDK. `done` runs on the SDK thread when it is ready. Main thread; calling
    // it again asks again.
    void initialize(std::function<void(const InitializationStatus&)> done);

    // Queues `job` for the main thread (see above). Any thread.
    void runOnMainThread(std::function<void()> job);

    // The network: the one installed, else the desktop simulation made from the build
    // settings on first use. Main thread.
    AdNetwork& network();
    // Replaces the network (tests, a platform's own network). Main thread, before any
    // advertisement is created.
    void setNetwork(std::unique_ptr<AdNetwork> network);

    void pointerEvents() override;

private:
    void runQueuedJobs();

    std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
    std::unique_ptr<AdNetwork> network_;
};

} // namespace cb::ads
