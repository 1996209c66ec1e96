/*
 * Lays out a canvas with a title, a consent card and a notice over the card, then wires the
 * buttons to two components. The card's slider and age label are handed to PrivacyPolicy, which
 * takes the link, accept and decline taps; the notice's close button goes to GDPR. What an answer
 * means is not decided here. Each click handler holds a Ref and tests it first, so a tap after its
 * target is gone does nothing.
 */
#include "scenes/GateScene.h"

#include "scenes/ShellUi.h"
#include "shell/GDPR.h"
#include "shell/PrivacyPolicy.h"

namespace cb {

namespace {

using namespace shellui;

constexpr float kYoungestAge = 5;
constexpr float kOldestAge = 99;
// Until the player says otherwise they count as young: general ads and the notice.
constexpr float kStartingAge = 16;

void addHeader(GameObject& canvas) {
    // An anchor of (0.5, 1) hangs an item from the top edge of its parent, with negative y going
    // down; (0.5, 0) stands it on the bottom edge, with positive y going up.
    place(title(canvas, "Title", "Calmbox", 140).gameObject(), Vec2(0.5f, 1), Vec2(900, 170), Vec2(0, -130));
    place(body(canvas, "Tagline", "A box of calm little toys", 50).gameObject(), Vec2(0.5f, 1), Vec2(900, 70),
          Vec2(0, -300));
}

// A year at a time either side of the age: along the slider a year is only a few pixels
// on a phone.
void addAgeSteps(GameObject& face, ui::Slider& slider) {
    const Ref<ui::Slider> ref(slider);
    const struct {
        const char* name;
        const char* label;
        float years;
        float x;
    } steps[] = {{"Younger Button", "\u2013", -1, -250}, {"Older Button", "+", 1, 250}};
    for (const auto& step : steps) {
        ui::Button& button = quietButton(face, step.name, step.label);
        // The same -650 as the age text, so the two buttons flank the number.
        place(button.gameObject(), Vec2(0.5f, 1), Vec2(130), Vec2(step.x, -650));
        button.gameObject().getComponentInChildren<ui::Text>()->fontSize = 80;
        // Both captures are copies, because the steps array is gone by the time a tap comes. The
        // sum is not limited here, so staying within 5 to 99 is left to the slider.
        onClick(button, [ref, years = step.years] {
            if (ref) ref->setValue(ref->value() + years);
        });
    }
}

// The rows are stacked by hand, each offset clearing the row above: the age text starts at 650 and
// is 130 tall, ending at 780, and the slider starts at 810. A taller row means moving the later
// ones, with little room left: the slider ends at 882 and the accept button's top is at 1240 - 190
// - 140 = 910.
void addConsentCard(GameObject& canvas) {
    GameObject& face = *card(canvas, "Privacy Dialog", Vec2(920, 1240), Vec2(0.5f), Vec2(0, -150)).card;
    place(title(face, "Heading", "Before you play", 68).gameObject(), Vec2(0.5f, 1), Vec2(820, 90), Vec2(0, -70));
    place(body(face, "Explanation",
               "Calmbox keeps your settings on this device and shows ads. Tell us your age so the ads suit you, "
               "and read how we look after your data.")
              .gameObject(),
          Vec2(0.5f, 1), Vec2(800, 230), Vec2(0, -170));
    ui::Button& link = quietButton(face, "Privacy Policy Button", "Privacy policy");
    place(link.gameObject(), Vec2(0.5f, 1), Vec2(480, 104), Vec2(0, -420));

    place(body(face, "Age Question", "How old are you?", 46, palette::ink).gameObject(), Vec2(0.5f, 1), Vec2(800, 64),
          Vec2(0, -580));
    ui::Text& age = title(face, "Age Text", "", 110);
    age.color = palette::accent;
    place(age.gameObject(), Vec2(0.5f, 1), Vec2(400, 130), Vec2(0, -650));
    ui::Slider& slider = ui::UiFactory::slider("Age Slider", face, kYoungestAge, kOldestAge, kStartingAge);
    slider.setWholeNumbers(true);
    place(slider.gameObject(), Vec2(0.5f, 1), Vec2(760, 72), Vec2(0, -810));
    addAgeSteps(face, slider);

    ui::Button& accept = primaryButton(face, "Accept Button", "Accept and play");
    place(accept.gameObject(), Vec2(0.5f, 0), Vec2(760, 140), Vec2(0, 190));
    ui::Button& decline = quietButton(face, "Decline Button", "No, thanks");
    place(decline.gameObject(), Vec2(0.5f, 0), Vec2(760, 120), Vec2(0, 50));

    // The slider and label are set before any handler is attached, so no tap reaches the component
    // without them.
    PrivacyPolicy& policy = face.addComponent<PrivacyPolicy>();
    policy._AgeSlider = &slider;
    policy.AgeText = &age;
    const Ref<PrivacyPolicy> ref(policy);
    onClick(link, [ref] {
        if (ref) ref->GoTOPrivacyLink();
    });
    onClick(accept, [ref] {
        if (ref) ref->PrivacyAccepted();
    });
    onClick(decline, [ref] {
        if (ref) ref->PrivacyRejected();
    });
}

// Over the dialog until closed once; it blocks the dialog while it shows.
void addNotice(GameObject& canvas) {
    const Panel notice = modalCard(canvas, "GDPR Notice", Vec2(960, 640));
    GameObject& face = *notice.card;
    place(title(face, "Heading", "Your privacy", 64).gameObject(), Vec2(0.5f, 1), Vec2(860, 90), Vec2(0, -60));
    place(body(face, "Notice",
               "We and our partners use information from this device to show ads and to see how they do. "
               "Players over 16 can get ads chosen for them; everyone else sees general ads.",
               42)
              .gameObject(),
          Vec2(0.5f, 1), Vec2(840, 280), Vec2(0, -160));
    ui::Button& close = primaryButton(face, "Close Button", "Got it", palette::mint);
    place(close.gameObject(), Vec2(0.5f, 0), Vec2(600, 130), Vec2(0, 56));

    const Ref<GDPR> panel(notice.root->addComponent<GDPR>());
    onClick(close, [panel] {
        if (panel) panel->ClosePanel();
    });
}

} // namespace

void buildGateScene(World& world) {
    GameObject& canvas = screen(world, "Gate Canvas");
    addHeader(canvas);
    addConsentCard(canvas);
    addNotice(canvas);
    addressNotice(world); // the privacy-policy link
}

} // namespace cb
