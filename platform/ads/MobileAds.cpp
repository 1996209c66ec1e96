#include "platform/ads/MobileAds.h"

#include "platform/ads/AdSimulation.h"
#include "platform/engine/core/World.h"

namespace cb::ads {

MobileAds::MobileAds(World& world) : EngineSystem(world) {}

// The network's thread may still be queueing jobs until it has stopped.
MobileAds::~MobileAds() { network_.reset(); }

MobileAds& MobileAds::of(World& world) { return world.system<MobileAds>(); }

void MobileAds::initialize(std::function<void(const InitializationStatus&)> done) {
    network().initialize(std::move(done));
}

void MobileAds::runOnMainThread(std::function<void()> job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

AdNetwork& MobileAds::network() {
    if (!network_) network_ = std::make_unique<AdSimulation>(world(), AdSimulation::optionsFor(world()));
    return *network_;
}

void MobileAds::setNetwork(std::unique_ptr<AdNetwork> network) { network_ = std::move(network); }

// The network first: in lock step its answers of this frame hand their work over in time
// for this frame's queue.
void MobileAds::pointerEvents() {
    if (network_) network_->update();
    runQueuedJobs();
}

// Jobs queued by these jobs wait for the next frame, like any other.
void MobileAds::runQueuedJobs() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(jobs_);
    }
    for (const auto& job : due) job();
}

} // namespace cb::ads
