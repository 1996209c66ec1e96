#pragma once
// The privacy-and-age dialog of the first scene (gate mode), or the same component on a
// button elsewhere (button mode), where only its bound operations act. A gate that finds the
// consent stored moves on to scene index 1 before the player sees it. Every PrivacyPolicy
// that starts raises GameStarted, which the main menu consumes to show the app-open
// advertisement once.
#include <cstdint>

#include "platform/engine.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

class PrivacyPolicy : public cb::Component {
public:
    bool IsButton = false;
    // Memory only: false at process start, raised by every PrivacyPolicy when it starts.
    static bool GameStarted;

    cb::Ref<cb::ui::Slider> _AgeSlider;
    cb::Ref<cb::ui::Text> AgeText;
    int32_t AgeValueCheck = 0;

    // Bound to the dialog's buttons.
    void PrivacyAccepted();
    void PrivacyRejected();
    void GoTOPrivacyLink();
    void SetGDPR_AgePrefsValue();

    void onCreate() override;
    void onStart() override;

private:
    void OnAgeChanged(float value);
    void logAge() const;
};
