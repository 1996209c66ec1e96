/*
 * Runs the consent gate: skip it if already accepted, otherwise track the age slider and store the
 * answer. The slider feeds AgeValueCheck, which PrivacyAccepted turns into the "GDPR" value before
 * it leaves the scene.
 */
#include "shell/PrivacyPolicy.h"

#include <string>

#include "shell/NumberText.h"
#include "shell/ShellLinks.h"

bool PrivacyPolicy::GameStarted = false;
CB_PROCESS_VALUES_RESET(PrivacyPolicy, [] { PrivacyPolicy::GameStarted = false; });

namespace {
constexpr int kAfterGate = 1;
constexpr int32_t kOldestAgeWithNotice = 16;
} // namespace

void PrivacyPolicy::onCreate() {
    if (IsButton) return;
    if (world().prefs().getInt("privacyAccepted") >= 1) world().loadScene(kAfterGate);
}

void PrivacyPolicy::onStart() {
    if (!IsButton) {
        if (_AgeSlider) {
            // Reads the slider's starting position, because the listener below reports only later
            // changes.
            AgeValueCheck = NumberText::truncated(_AgeSlider->value());
            if (AgeText) AgeText->text = std::to_string(AgeValueCheck);
            logAge();
            _AgeSlider->onValueChanged.addListener([self = cb::Ref<PrivacyPolicy>(this)](float value) {
                if (self) self->OnAgeChanged(value);
            });
        } else {
            cb::logLine("PrivacyPolicy on \"" + gameObject().name() + "\" has no age slider");
        }
    }
    GameStarted = true;
}

void PrivacyPolicy::OnAgeChanged(float value) {
    // The text keeps the fraction while the stored age drops it: 16.9 is shown as "16.9" but
    // counts as 16.
    if (AgeText) AgeText->text = NumberText::decimal(value);
    AgeValueCheck = NumberText::truncated(value);
}

void PrivacyPolicy::logAge() const { cb::logLine("AgeValueCheck  : " + std::to_string(AgeValueCheck)); }

void PrivacyPolicy::SetGDPR_AgePrefsValue() {
    logAge();
    // Strictly greater: 16 stores 0 and 17 stores 1. Without a slider the age stays 0, which
    // stores 0.
    world().prefs().setInt("GDPR", AgeValueCheck > kOldestAgeWithNotice ? 1 : 0);
}

void PrivacyPolicy::PrivacyAccepted() {
    SetGDPR_AgePrefsValue();
    world().prefs().setInt("privacyAccepted", 1);
    world().loadScene(kAfterGate);
}

void PrivacyPolicy::PrivacyRejected() { world().app().quit(); }

void PrivacyPolicy::GoTOPrivacyLink() {
    cb::logLine("Visit Privacy Blog Spot");
    world().app().openUrl(ShellLinks::privacyPolicyPage(world()));
}
