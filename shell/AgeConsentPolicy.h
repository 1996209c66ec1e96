#pragma once
// The age-consent dialog and its quit confirmation. Once accepted it is skipped: the scene
// moves on to scene index 2 as soon as it is created. The platform's back key steps between
// the two dialogs the way their cancel buttons do.
#include "platform/engine.h"

class AgeConsentPolicy : public cb::Component {
public:
    // Brought in and out by the bool "IsIn" of its animation controller.
    cb::Ref<cb::GameObject> QuiteGameDialoge;
    cb::Ref<cb::GameObject> ageConsetnDialoge;

    // Bound to the dialogs' buttons.
    void AgeConsentAccepted();
    void AgeConsentCancel();
    void QuiteDialogeCacel();
    void AgeConsentRejected();

    void onCreate() override;
    void onUpdate() override;

private:
    void showQuitDialog(bool in);
};
