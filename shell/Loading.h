#pragma once
// The start-up loading bar: fills in steps of 0.05 every 0.2 seconds up to nine tenths
// (3.6 seconds), then asks the ad controller for an interstitial advertisement and calls
// loadingEndCallBack, once. The bar never shows full.
#include <functional>
#include <string>

#include "platform/engine.h"

class Loading : public cb::Component {
public:
    // Carries the user-interface image whose fill amount shows the bar.
    cb::Ref<cb::GameObject> FilImg;
    cb::Ref<cb::GameObject> Load;
    float Filing = 0.0f;
    // Called with the empty text when the bar has finished. Process-wide, empty at start.
    static std::function<void(const std::string&)> loadingEndCallBack;

    void onStart() override;
    void onUpdate() override;

private:
    cb::Sequence BarFil();
    void finished();
};
