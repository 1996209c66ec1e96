/*
 * Switches between a consent dialog and a quit dialog, and stores acceptance in the preferences so
 * that later runs skip both. Which dialog is current is not stored separately: the consent
 * object's active flag decides what the back key does.
 */
#include "shell/AgeConsentPolicy.h"

#include "platform/engine/ui/Animator.h"

namespace {
constexpr int kAfterAgeConsent = 2;
} // namespace

void AgeConsentPolicy::onCreate() {
    if (world().prefs().getInt("AgeConsent") >= 1) world().loadScene(kAfterAgeConsent);
}

void AgeConsentPolicy::onUpdate() {
    if (!world().input().keyPressedThisFrame(cb::Key::Escape)) return;
    // An inactive consent dialog means the quit dialog is up, so back returns to consent. With no
    // consent dialog set, back brings in the quit dialog each time.
    if (ageConsetnDialoge && !ageConsetnDialoge->activeSelf())
        QuiteDialogeCacel();
    else
        AgeConsentCancel();
}

void AgeConsentPolicy::AgeConsentAccepted() {
    world().prefs().setInt("AgeConsent", 1);
    world().loadScene(kAfterAgeConsent);
}

void AgeConsentPolicy::AgeConsentCancel() {
    showQuitDialog(true);
    if (ageConsetnDialoge) ageConsetnDialoge->setActive(false);
}

void AgeConsentPolicy::QuiteDialogeCacel() {
    showQuitDialog(false);
    if (ageConsetnDialoge) ageConsetnDialoge->setActive(true);
}

void AgeConsentPolicy::AgeConsentRejected() { world().app().quit(); }

void AgeConsentPolicy::showQuitDialog(bool in) {
    cb::ui::Animator* animator = QuiteGameDialoge ? QuiteGameDialoge->getComponent<cb::ui::Animator>() : nullptr;
    if (!animator) {
        cb::logLine("AgeConsentPolicy on \"" + gameObject().name() + "\" has no quit dialog with an animator");
        return;
    }
    animator->setBool("IsIn", in);
}
