#include "shell/LoadingScreen.h"

namespace {
const std::string kFillSequence = "FillProgress";
} // namespace

void LoadingScreen::onStart() {
    // A fill asked for before the first frame keeps its overlay.
    if (!filling_ && LoadingObject) LoadingObject->setActive(false);
}

LoadingScreen& LoadingScreen::ShowLoadingScreen(float speed) {
    if (LoadingObject) LoadingObject->setActive(true);
    stopSequence(kFillSequence);
    filling_ = true;
    startSequence(FillProgress(speed, ++run_), kFillSequence);
    return *this;
}

LoadingScreen& LoadingScreen::OnUpdate(std::function<void(float)> callback) {
    OnUpdateProgressbar = std::move(callback);
    return *this;
}

LoadingScreen& LoadingScreen::OnComplete(std::function<void()> callback) {
    OnCompleteCallback = std::move(callback);
    return *this;
}

cb::Sequence LoadingScreen::FillProgress(float speed, uint64_t run) {
    fill = 0.0f;
    setBar(fill);
    while (fill < 1.0f) {
        fill += float(world().time().deltaTime) * speed;
        setBar(fill);
        // Copies: a callback may replace itself while it runs.
        if (const auto report = OnUpdateProgressbar) report(fill);
        co_await cb::nextFrame();
    }
    if (const auto done = OnCompleteCallback) done();
    if (run != run_) co_return; // the callback started the next fill: it owns the overlay now
    finish();
}

void LoadingScreen::finish() {
    filling_ = false;
    if (LoadingObject) LoadingObject->setActive(false);
    OnCompleteCallback = nullptr;
    OnUpdateProgressbar = nullptr;
}

void LoadingScreen::setBar(float amount) {
    if (progressbar) progressbar->setFillAmount(amount);
}
