#pragma once
// The desktop ad network: it behaves like a real one without anything leaving the machine.
//
// * Answers come on its SDK thread after a short random latency (real time in a window,
//   the world's time in a headless run, see SdkThread): initialisation, and for
//   every load a fill or a no-fill with an error message, drawn against the fill rate
//   (build setting "adFillRate", 0 to 1). A unit id not in the network's form
//   ("cb-app-pub-", sixteen digits, "/", ten digits) never fills.
// * A shown advertisement is a full-screen "Test ad" picture over the game (see AdViews).
//   Showing reports opening, impression and paid; after a short countdown a tap closes
//   it (closed); the rewarded formats grant their reward when the countdown ends. One
//   advertisement is on screen at a time; each can be shown once per load. Asking again
//   for the one on screen is absorbed by its presentation.
// * A loaded banner docks at its position, reports an impression and a paid event, and
//   stays until destroyed; a tap on it opens a landing picture (opening) that the next
//   tap closes (closed).
//
// Tests script it exactly: manual mode (no thread; pump() delivers every answer and event
// on the caller's thread) and scripted load outcomes per format.
//
// Main thread, unless a function says otherwise.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/ads/Ad.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/SdkThread.h"
#include "platform/engine/core/Object.h"

namespace cb {
class GameObject;
class World;
} // namespace cb

namespace cb::ads {

class BannerView;

struct LoadOutcome {
    bool filled = true;
    std::string error; // the network's message when it did not fill

    static LoadOutcome fill() { return {true, {}}; }
    static LoadOutcome noFill(std::string message = "No fill.") { return {false, std::move(message)}; }
};

struct AdSimulationOptions {
    SdkThread::Mode mode = SdkThread::Mode::RealTime;
    double minLatencySeconds = 0.15; // before an answer, on the SDK thread's clock
    double maxLatencySeconds = 0.6;
    double fillRate = 1.0;
    double countdownSeconds = 3.0;         // unscaled game time before a picture can be closed
    double rewardedCountdownSeconds = 5.0; // before the reward and the close
    Reward reward{"Reward", 10.0};
    std::optional<AdValue> paidValue; // none: a random value in micros of USD
};

class AdSimulation : public AdNetwork {
public:
    static constexpr const char* kFillRateSetting = "adFillRate";
    static constexpr const char* kUnitIdPrefix = "cb-app-pub-";

    // What the network was asked to load, in order.
    struct LoadRecord {
        AdFormat format;
        std::string unitId;
        AdRequest request;
        std::thread::id thread; // the thread that asked
    };

    AdSimulation(World& world, AdSimulationOptions options);

    // Defaults with the fill rate of the world's build settings (declared here with the
    // default 1), in lock step with the world's clock when it runs headless.
    static AdSimulationOptions optionsFor(World& world);
    // Makes a simulation the world's ad network and returns it. Before any advertisement exists.
    static AdSimulation& install(World& world, AdSimulationOptions options);
    static bool isValidUnitId(std::string_view unitId);

    // A rate outside 0..1 is clamped and a non-number ignored, each with a log line.
    void setFillRate(double rate);
    double fillRate() const { return fillRate_; }
    // The next load of `format` answers with `outcome` instead of a draw (queued in order).
    void scriptLoad(AdFormat format, LoadOutcome outcome);
    // Manual mode: delivers every pending answer and event on this thread; returns how many.
    size_t pump() { return sdk_.pump(); }
    SdkThread::Mode mode() const { return sdk_.mode(); }

    // Any thread.
    std::vector<LoadRecord> loads() const;
    // The advertisement on screen, or nullptr.
    const Ad* presented() const { return presentation_ ? presentation_->ad.get() : nullptr; }

    void initialize(std::function<void(const InitializationStatus&)> done) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void update() override;

private:
    struct Presentation {
        std::shared_ptr<Ad> ad;
        Ref<GameObject> view;
        double openedAt = 0;
        double countdown = 0;
        bool closable = false;
        bool landing = false; // a banner's landing picture
    };
    struct BannerSlot {
        std::weak_ptr<BannerView> banner;
        Ref<GameObject> view;
    };

    double clampedFillRate(double rate, double fallback) const;
    LoadOutcome decideLoad(AdFormat format, const std::string& unitId);
    double drawLatency();
    AdValue drawPaidValue();
    std::optional<AdError> refusal(const Ad& ad) const;
    void present(const std::shared_ptr<Ad>& ad, double countdown, bool landing);
    void advancePresentation();
    void closePresentation(bool notify);
    void trackBanner(const std::shared_ptr<Ad>& ad);
    void dockBanners();
    void openTappedBanner();
    std::string countdownCaption(const Presentation& p, double remaining) const;
    double now() const;

    World& world_;
    AdSimulationOptions options_;
    double fillRate_;
    std::mt19937_64 random_;
    std::map<AdFormat, std::deque<LoadOutcome>> scripted_;
    mutable std::mutex loadsMutex_;
    std::vector<LoadRecord> loads_;
    std::optional<Presentation> presentation_;
    std::vector<BannerSlot> banners_;
    bool closedThisFrame_ = false; // a picture closed at this frame's pointer step
    SdkThread sdk_; // last: its thread stops before the rest goes
};

} // namespace cb::ads
