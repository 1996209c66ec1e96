/*
 * Creates rewarded advertisements, handing them out in shared pointers because the constructor
 * itself is private.
 */
#include "platform/ads/RewardedAd.h"

namespace cb::ads {

RewardedAd::RewardedAd(MobileAds& ads, std::string unitId) : Ad(ads, AdFormat::Rewarded, std::move(unitId)) {}

std::shared_ptr<RewardedAd> RewardedAd::create(MobileAds& ads, std::string unitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(ads, std::move(unitId)));
}

} // namespace cb::ads
