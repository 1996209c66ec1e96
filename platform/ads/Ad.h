#pragma once
// What every advertisement object shares: its format and unit id, its load and show state,
// and the events the network reports. The five formats derive from it.
//
// Threads: the game creates, loads, shows and destroys advertisements on the main thread.
// The network answers on its SDK thread, so the events fire there (see AdEvent). Once
// destroy() has run no new event starts; one already under way may still finish.
// Advertisements are shared objects: the game and the network's pending answers hold them.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace cb::ads {

class MobileAds;

enum class AdState { Created, Loading, Loaded, FailedToLoad, Showing, Shown, Destroyed };

class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Any thread.
    AdState state() const { return state_.load(); }
    // True from a successful load until the advertisement is shown or destroyed.
    bool isLoaded() const { return state() == AdState::Loaded; }
    bool isDestroyed() const { return state() == AdState::Destroyed; }
    // Releases the advertisement: no further events, and its picture leaves the screen.
    // Main thread.
    void destroy() { state_.store(AdState::Destroyed); }

    AdEvent<> loaded;
    AdEvent<AdError> failedToLoad;
    AdEvent<> opening; // on screen ("presented")
    AdEvent<> impressionRecorded;
    AdEvent<AdValue> paid;
    AdEvent<AdError> failedToShow; // "failed to present"
    AdEvent<> closed;              // closed by the player ("dismissed")

    // ---- The network's side ---------------------------------------------------------
    // Main thread: a presentation begins (loaded -> showing; false if it was not loaded)
    // and ends (showing -> shown).
    bool beginPresentation() { return moveState(AdState::Loaded, AdState::Showing); }
    void endPresentation() { moveState(AdState::Showing, AdState::Shown); }
    // SDK thread: answers and events; each does nothing once the advertisement is destroyed.
    void reportLoaded();
    void reportFailedToLoad(const AdError& error);
    void reportOpening();
    void reportImpression();
    void reportPaid(const AdValue& value);
    void reportFailedToShow(const AdError& error);
    void reportClosed();
    void reportReward(const Reward& reward);

protected:
    Ad(MobileAds& ads, AdFormat format, std::string unitId);
    // Main thread. A load while the advertisement is on screen or destroyed is ignored.
    void startLoad(const AdRequest& request);
    void startShow();
    // SDK thread, for the formats that answer a load or a reward through a callback.
    virtual void loadFinished(const AdError* /*error*/) {}
    virtual void rewardEarned(const Reward& /*reward*/) {}
    // Hands the outcome of a load to a format's load callback.
    template <class Format>
    void answerLoad(const std::function<void(std::shared_ptr<Format>, const AdError*)>& done, const AdError* error) {
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::static_pointer_cast<Format>(shared_from_this()), nullptr);
    }

private:
    bool moveState(AdState from, AdState to);
    bool live() const { return !isDestroyed(); }

    MobileAds& ads_;
    AdFormat format_;
    std::string unitId_;
    std::atomic<AdState> state_{AdState::Created};
};

} // namespace cb::ads
