/*
 * Guards the ad's state with atomic exchanges, because the main thread and the SDK thread both
 * change it. An answer that comes after destroy() no longer finds Loading, so it is dropped and
 * Destroyed is never overwritten.
 */
#include "platform/ads/Ad.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"

namespace cb::ads {

Ad::Ad(MobileAds& ads, AdFormat format, std::string unitId) : ads_(ads), format_(format), unitId_(std::move(unitId)) {}

bool Ad::moveState(AdState from, AdState to) { return state_.compare_exchange_strong(from, to); }

void Ad::startLoad(const AdRequest& request) {
    AdState current = state();
    // A failed exchange refreshes current, so the two refusals are tested again before the next
    // try.
    do {
        if (current == AdState::Showing || current == AdState::Destroyed) return;
    } while (!state_.compare_exchange_weak(current, AdState::Loading));
    ads_.network().load(shared_from_this(), request);
}

void Ad::startShow() { ads_.network().show(shared_from_this()); }

void Ad::reportLoaded() {
    // If two loads overlap, the first answer wins: the second finds Loaded instead of Loading and
    // fires nothing.
    if (!moveState(AdState::Loading, AdState::Loaded)) return;
    loaded.invoke();
    loadFinished(nullptr);
}

void Ad::reportFailedToLoad(const AdError& error) {
    if (!moveState(AdState::Loading, AdState::FailedToLoad)) return;
    failedToLoad.invoke(error);
    loadFinished(&error);
}

void Ad::reportOpening() {
    if (live()) opening.invoke();
}

void Ad::reportImpression() {
    if (live()) impressionRecorded.invoke();
}

void Ad::reportPaid(const AdValue& value) {
    if (live()) paid.invoke(value);
}

void Ad::reportFailedToShow(const AdError& error) {
    if (live()) failedToShow.invoke(error);
}

void Ad::reportClosed() {
    if (live()) closed.invoke();
}

void Ad::reportReward(const Reward& reward) {
    if (live()) rewardEarned(reward);
}

} // namespace cb::ads
