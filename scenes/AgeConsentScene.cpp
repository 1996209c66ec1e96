/*
 * Builds the age-consent screen: a canvas with the game's title, one policy component and two
 * dialogs whose buttons report to it. The builders only lay out the pieces and wire the clicks;
 * what an answer leads to is left to the policy. The policy has to exist before the dialogs,
 * because their click handlers refer to it, and it receives the dialogs' roots afterwards.
 */
#include "scenes/AgeConsentScene.h"

#include "scenes/ShellUi.h"
#include "shell/AgeConsentPolicy.h"

namespace cb {

namespace {

using namespace shellui;

GameObject& addAgeDialog(GameObject& canvas, const Ref<AgeConsentPolicy>& policy) {
    const Panel dialog = card(canvas, "Age Consent Dialog", Vec2(920, 980), Vec2(0.5f), Vec2(0, -80));
    GameObject& face = *dialog.card;
    place(disc(face, "Badge", 200, Color::fromHex(0xfde7bd), palette::sun).gameObject(), Vec2(0.5f, 1), Vec2(200),
          Vec2(0, -60));
    // Same anchor, size and offset as the disc, so the text stays centred on it; move the two
    // together.
    place(title(face, "Badge Text", "13+", 64).gameObject(), Vec2(0.5f, 1), Vec2(200), Vec2(0, -60));
    place(title(face, "Heading", "Age consent", 68).gameObject(), Vec2(0.5f, 1), Vec2(820, 90), Vec2(0, -290));
    place(body(face, "Question",
               "Please confirm that you are old enough to play on your own, or that a parent or guardian agrees.")
              .gameObject(),
          Vec2(0.5f, 1), Vec2(800, 200), Vec2(0, -390));

    ui::Button& agree = primaryButton(face, "Agree Button", "I agree");
    place(agree.gameObject(), Vec2(0.5f, 0), Vec2(760, 140), Vec2(0, 200));
    // The Ref is captured by value: the parameter is bound to a temporary made for the builder's
    // call, which is gone by the time of a click. The test skips the call once the policy has been
    // destroyed.
    onClick(agree, [policy] {
        if (policy) policy->AgeConsentAccepted();
    });
    ui::Button& cancel = quietButton(face, "Cancel Button", "Cancel");
    place(cancel.gameObject(), Vec2(0.5f, 0), Vec2(760, 120), Vec2(0, 56));
    // Not yet a refusal: only the quit dialog's first button reports a rejection.
    onClick(cancel, [policy] {
        if (policy) policy->AgeConsentCancel();
    });
    return *dialog.root;
}

GameObject& addQuitDialog(GameObject& canvas, const Ref<AgeConsentPolicy>& policy) {
    const Panel dialog = risingDialog(canvas, "Quit Dialog", Vec2(920, 720));
    GameObject& face = *dialog.card;
    place(title(face, "Heading", "Leave Calmbox?", 68).gameObject(), Vec2(0.5f, 1), Vec2(820, 90), Vec2(0, -70));
    place(body(face, "Explanation", "Without your consent the toys stay closed. You can come back at any time.")
              .gameObject(),
          Vec2(0.5f, 1), Vec2(800, 160), Vec2(0, -165));

    ui::Button& quit = primaryButton(face, "Quit Button", "Quit", palette::coral);
    place(quit.gameObject(), Vec2(0.5f, 0), Vec2(760, 140), Vec2(0, 200));
    onClick(quit, [policy] {
        if (policy) policy->AgeConsentRejected();
    });
    ui::Button& back = quietButton(face, "Back Button", "Go back");
    place(back.gameObject(), Vec2(0.5f, 0), Vec2(760, 120), Vec2(0, 56));
    onClick(back, [policy] {
        if (policy) policy->QuiteDialogeCacel();
    });
    return *dialog.root;
}

} // namespace

void buildAgeConsentScene(World& world) {
    GameObject& canvas = screen(world, "Age Consent Canvas");
    place(title(canvas, "Title", "Calmbox", 140).gameObject(), Vec2(0.5f, 1), Vec2(900, 170), Vec2(0, -150));
    AgeConsentPolicy& policy = canvas.addComponent<AgeConsentPolicy>();
    // Both dialog fields are still unset while addComponent runs, so nothing the policy does on
    // being added may rely on them.
    policy.ageConsetnDialoge = &addAgeDialog(canvas, policy);
    policy.QuiteGameDialoge = &addQuitDialog(canvas, policy);
}

} // namespace cb
