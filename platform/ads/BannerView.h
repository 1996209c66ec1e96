#pragma once
// A banner: a strip docked at one position of the screen that shows itself once loaded
// and stays until destroyed. Events: loaded, failedToLoad, opening (the player opened
// it), closed (the player came back), paid. Main thread, apart from the events.
#include <memory>
#include <string>

#include "platform/ads/Ad.h"

namespace cb::ads {

class BannerView : public Ad {
public:
    static std::shared_ptr<BannerView> create(MobileAds& ads, std::string unitId, AdSize size, AdPosition position);

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Loads, or reloads, the banner's content.
    void load(const AdRequest& request) { startLoad(request); }

private:
    BannerView(MobileAds& ads, std::string unitId, AdSize size, AdPosition position);

    AdSize size_;
    AdPosition position_;
};

} // namespace cb::ads
