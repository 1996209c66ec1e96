#pragma once
// A full-screen advertisement shown at a pause in play; it can be shown once per load.
// Events: loaded, failedToLoad, opening, closed, impressionRecorded, failedToShow, paid.
// Main thread, apart from the events.
#include <memory>
#include <string>

#include "platform/ads/Ad.h"

namespace cb::ads {

class InterstitialAd : public Ad {
public:
    static std::shared_ptr<InterstitialAd> create(MobileAds& ads, std::string unitId);

    void load(const AdRequest& request) { startLoad(request); }
    // Presents it if loaded; otherwise failedToShow follows.
    void show() { startShow(); }

private:
    InterstitialAd(MobileAds& ads, std::string unitId);
};

} // namespace cb::ads
