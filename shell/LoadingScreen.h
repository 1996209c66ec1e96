#pragma once
// The progress overlay shown during a scene load: a bar fills from empty to full at a given
// speed of game time, reports each step to an optional callback and calls a completion
// callback on the frame after it is full. The bar follows time, not the real loading
// progress, so it sets the shortest time a load is visible. Chain the calls in one frame:
//
//   loadingScreen->ShowLoadingScreen(0.5f).OnUpdate(showPercent).OnComplete(activate);
//
// The first step of a fill runs inside ShowLoadingScreen, before callbacks are attached, so
// it is not reported. Callbacks belong to one fill: they are cleared when it completes.
#include <cstdint>
#include <functional>

#include "platform/engine.h"
#include "platform/engine/ui/Image.h"

class LoadingScreen : public cb::Component {
public:
    // Hidden when the component starts and after each completed fill.
    cb::Ref<cb::GameObject> LoadingObject;
    cb::Ref<cb::ui::Image> progressbar;
    std::function<void()> OnCompleteCallback;
    std::function<void(float)> OnUpdateProgressbar;
    float fill = 0.0f;

    // Shows the overlay and starts a fill at `speed` fill units per second; a fill already
    // running is replaced by the new one.
    LoadingScreen& ShowLoadingScreen(float speed);
    LoadingScreen& OnUpdate(std::function<void(float)> callback);
    LoadingScreen& OnComplete(std::function<void()> callback);

    void onStart() override;

private:
    cb::Sequence FillProgress(float speed, uint64_t run);
    void setBar(float amount);
    void finish();

    bool filling_ = false;
    uint64_t run_ = 0; // counts fills, so a completion callback that starts another is respected
};
