/*
 * Builds banners with their size and position fixed at creation; the factory is the way in, so
 * each one starts out shared-owned.
 */
#include "platform/ads/BannerView.h"

namespace cb::ads {

BannerView::BannerView(MobileAds& ads, std::string unitId, AdSize size, AdPosition position)
    : Ad(ads, AdFormat::Banner, std::move(unitId)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::create(MobileAds& ads, std::string unitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(ads, std::move(unitId), size, position));
}

} // namespace cb::ads
