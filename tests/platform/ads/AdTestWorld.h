#pragma once
// A test world whose ad network is the simulation (in manual mode unless asked otherwise)
// with no latency and a fixed paid value, and helpers to load and present advertisements.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/ads.h"
#include "platform/engine/core/TestWorld.h"

namespace cb::ads::testing {

inline AdSimulationOptions scriptedOptions(SdkThread::Mode mode) {
    AdSimulationOptions options;
    options.mode = mode;
    options.minLatencySeconds = 0;
    options.maxLatencySeconds = 0;
    options.countdownSeconds = 3;
    options.rewardedCountdownSeconds = 5;
    options.paidValue = AdValue{"USD", 4200};
    return options;
}

inline constexpr const char* kUnitId = "cb-app-pub-1234567890123456/1234567890";

struct AdTestWorld {
    explicit AdTestWorld(SdkThread::Mode mode = SdkThread::Mode::Manual)
        : simulation(AdSimulation::install(world, scriptedOptions(mode))) {}

    MobileAds& ads() { return MobileAds::of(world); }

    // Lets the network answer (manual mode), then runs the next frame, where work handed to
    // the main thread runs.
    void deliver() {
        simulation.pump();
        world.step();
    }

    // With an SDK thread: steps frames, pausing a little between them, until `condition` holds.
    bool stepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 5000; ++i) {
            if (condition()) return true;
            world.step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    // A tap in the next frame, and that frame.
    void tap(Vec2 at = {270, 480}) {
        world.tap(at);
        world.step();
    }

    std::shared_ptr<InterstitialAd> loadedInterstitial() {
        auto ad = InterstitialAd::create(ads(), kUnitId);
        ad->load({});
        simulation.pump();
        return ad;
    }

    TestWorld world;
    AdSimulation& simulation;
};

} // namespace cb::ads::testing
