/*
 * Creates an app-open advertisement and starts its load in one step, keeping the caller's callback
 * in the object until the load's outcome arrives.
 */
#include "platform/ads/AppOpenAd.h"

namespace cb::ads {

AppOpenAd::AppOpenAd(MobileAds& ads, std::string unitId, ScreenOrientation orientation, LoadCallback done)
    : Ad(ads, AdFormat::AppOpen, std::move(unitId)), orientation_(orientation), loadDone_(std::move(done)) {}

void AppOpenAd::load(MobileAds& ads, std::string unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done) {
    // Plain new, since make_shared cannot reach the private constructor.
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(ads, std::move(unitId), orientation, std::move(done)));
    ad->startLoad(request);
}

void AppOpenAd::loadFinished(const AdError* error) { answerLoad(loadDone_, error); }

} // namespace cb::ads
