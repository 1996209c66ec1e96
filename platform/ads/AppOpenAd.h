#pragma once
// A full-screen advertisement for the moment the app opens or comes back. It is loaded
// through load(), which hands over the object only once it has loaded; it can be shown
// once. Events: opening ("presented"), closed ("dismissed"), failedToShow ("failed to
// present"), impressionRecorded, paid. Main thread, apart from the callback and events.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/Ad.h"

namespace cb::ads {

class AppOpenAd : public Ad {
public:
    // On the SDK thread: the loaded advertisement and no error, or no advertisement and the error.
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, const AdError*)>;

    static void load(MobileAds& ads, std::string unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done);

    ScreenOrientation orientation() const { return orientation_; }
    void show() { startShow(); }

private:
    AppOpenAd(MobileAds& ads, std::string unitId, ScreenOrientation orientation, LoadCallback done);
    void loadFinished(const AdError* error) override;

    ScreenOrientation orientation_;
    LoadCallback loadDone_;
};

} // namespace cb::ads
