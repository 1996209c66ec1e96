/*
 * Advances a progress value with a timed sequence while onUpdate copies it to the image each
 * frame. At the end it requests the advertisement, then runs the process-wide callback, with or
 * without an ad controller.
 */
#include "shell/Loading.h"

#include "platform/engine/ui/Image.h"

#include "ads/GoogleAdMobController.h"

std::function<void(const std::string&)> Loading::loadingEndCallBack;
CB_PROCESS_VALUES_RESET(Loading, [] { Loading::loadingEndCallBack = nullptr; });

namespace {
constexpr float kStep = 0.05f;
constexpr float kEnd = 0.9f;
constexpr double kStepSeconds = 0.2;
} // namespace

void Loading::onStart() { startSequence(BarFil(), "BarFil"); }

void Loading::onUpdate() {
    cb::ui::Image* image = FilImg ? FilImg->getComponent<cb::ui::Image>() : nullptr;
    if (image) image->setFillAmount(Filing);
}

cb::Sequence Loading::BarFil() {
    if (Filing < kEnd) {
        Filing += kStep;
        co_await cb::waitSeconds(kStepSeconds);
        // Each step starts the next under the same name and then ends, so only the last one
        // reaches finished(). A Filing already at kEnd finishes without waiting.
        startSequence(BarFil(), "BarFil");
        co_return;
    }
    finished();
}

void Loading::finished() {
    if (GoogleAdMobController* ads = GoogleAdMobController::instance.get())
        ads->ShowInterstitialAd();
    else
        cb::logLine("Loading: no ad controller, interstitial advertisement skipped");
    // A copy: the callback may replace itself.
    if (const auto callback = loadingEndCallBack) callback(std::string{});
}
