#pragma once
// One button of the knife shop: the knife's picture over a gradient card, a selection
// outline, and a lock badge while the knife is locked. A locked button still takes presses
// (the shop answers them with a refusal) but its picture is dimmed.
#include "platform/engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class KnifeButton : public cb::Component {
public:
    static constexpr float kSelectedAlpha = 1.0f;
    static constexpr float kUnselectedAlpha = 0.15f;
    static constexpr float kLockedPictureAlpha = 0.35f;

    // Set in scene data.
    cb::Ref<cb::ui::Image> knifeImage;
    cb::Ref<cb::ui::Image> contour;
    cb::Ref<cb::ui::Image> background; // the card whose gradient SetGradient paints
    cb::Ref<cb::GameObject> lockIcon;  // shown while the knife is locked

    cb::Ref<cb::ui::Button> thisButton; // taken when created

    void Configure(cb::SpritePtr sprite);
    void SetSelected(bool state);
    void Lock();
    void Unlock();
    void SetGradient(cb::Color topColor, cb::Color botColor);

    bool locked() const { return locked_; }

    void onCreate() override { takeButton(); }
    void onStart() override { takeButton(); }

private:
    void takeButton();
    void showLocked(bool locked);

    bool locked_ = false;
};
