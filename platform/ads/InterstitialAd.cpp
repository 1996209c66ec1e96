/*
 * Creates interstitials through a factory over a private constructor, so callers always receive
 * them in a shared pointer.
 */
#include "platform/ads/InterstitialAd.h"

namespace cb::ads {

InterstitialAd::InterstitialAd(MobileAds& ads, std::string unitId)
    : Ad(ads, AdFormat::Interstitial, std::move(unitId)) {}

std::shared_ptr<InterstitialAd> InterstitialAd::create(MobileAds& ads, std::string unitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(ads, std::move(unitId)));
}

} // namespace cb::ads
