/*
 * Builds an age-consent scene in a TestWorld and drives AgeConsentPolicy through its button
 * handlers or the Escape key. The scene sits at build index 1 between two empty ones, so an active
 * index of 2 means the dialog was passed and 1 means it still waits. openAgeScene hands back Refs
 * to the policy, the dialog and the quit dialog's animator and rect, which the tests read after
 * stepping, since slides and scene changes need frames. The stored "AgeConsent" preference is what
 * links one opening of the scene to the next.
 */
#include "shell/AgeConsentPolicy.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/Animator.h"

using namespace cb;

namespace {

const Vec2 kAway(0, -1500);
const Vec2 kIn(0, 0);

// The quit dialog waits below the screen and rises while "IsIn" is true.
ui::AnimatorController quitDialogMotion() {
    // Both slides last 0.3 s, so a test that steps 30 frames (half a second at 60 a second) reads
    // a settled position. Out starts at kIn, where In ended, so the dialog does not jump when it
    // turns back.
    ui::AnimatorController c;
    c.parameters = {{"IsIn", false}};
    const ui::AnimationClip away{{{"", ui::AnimatedProperty::AnchoredPosition, {{0, kAway}}}}};
    const ui::AnimationClip in{{{"", ui::AnimatedProperty::AnchoredPosition, {{0, kAway}, {0.3f, kIn}}}}};
    const ui::AnimationClip out{{{"", ui::AnimatedProperty::AnchoredPosition, {{0, kIn}, {0.3f, kAway}}}}};
    c.states = {{"Away", away}, {"In", in}, {"Out", out}};
    c.transitions = {{"", "In", {{"IsIn", true}}}, {"In", "Out", {{"IsIn", false}}}};
    return c;
}

struct AgeScene {
    Ref<AgeConsentPolicy> policy;
    Ref<GameObject> ageDialog;
    Ref<ui::Animator> quitAnimator;
    Ref<ui::RectTransform> quitRect;
};

// The age dialog stands at index 1 between a gate (0) and what follows it (2).
AgeScene openAgeScene(TestWorld& world) {
    // The world keeps the builder below and runs it when scene 1 opens, which one test does again
    // after this function has returned. The result therefore lives on the heap, shared with the
    // builder, and not in a local.
    auto scene = std::make_shared<AgeScene>();
    world.addScene("Gate", nullptr);
    world.addScene("Age Consent", [scene](World& w) {
        GameObject& canvas = ui::UiFactory::canvas(w, "Canvas").gameObject();
        GameObject& ageDialog = ui::UiFactory::panel("Age Dialog", canvas, Color(1, 1, 1, 1)).gameObject();
        GameObject& quitDialog = ui::UiFactory::panel("Quit Dialog", canvas, Color(1, 1, 1, 1)).gameObject();
        ui::Animator& animator = quitDialog.addComponent<ui::Animator>();
        animator.controller = quitDialogMotion();
        AgeConsentPolicy& policy = canvas.addComponent<AgeConsentPolicy>();
        policy.ageConsetnDialoge = &ageDialog;
        policy.QuiteGameDialoge = &quitDialog;
        *scene = {&policy, &ageDialog, &animator, &ui::RectTransform::of(quitDialog)};
    });
    world.addScene("After Age Consent", nullptr);
    world.openScene(1);
    world.step();
    // The caller gets a copy of the Refs, so a later reopening of the scene does not change them.
    return *scene;
}

// Through the buttons or through the platform's back key, which steps the same way.
TEST(AgeConsentPolicy, CancelThenCancelOfQuitReturnsToTheStartingPicture) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        TestWorld world;
        const AgeScene scene = openAgeScene(world);
        world.step(30);
        const Vec2 startingSpot = scene.quitRect->anchoredPosition;
        EXPECT_EQ(startingSpot, kAway);
        const auto back = [&](void (AgeConsentPolicy::*button)()) {
            // A handler acts at once, but a key press is only noticed by the next frame's update,
            // hence the step after it.
            if (!backKey) return (scene.policy.get()->*button)();
            world.press(Key::Escape);
            world.step();
        };

        back(&AgeConsentPolicy::AgeConsentCancel);
        EXPECT_FALSE(scene.ageDialog->activeSelf());
        EXPECT_TRUE(scene.quitAnimator->getBool("IsIn"));
        world.step(30);
        EXPECT_EQ(scene.quitRect->anchoredPosition, kIn);

        back(&AgeConsentPolicy::QuiteDialogeCacel);
        world.step(30);
        EXPECT_TRUE(scene.ageDialog->activeSelf());
        EXPECT_FALSE(scene.quitAnimator->getBool("IsIn"));
        EXPECT_EQ(scene.quitRect->anchoredPosition, startingSpot);
        // Backing out of quitting must neither end the app nor count as consent, so scene 1 is
        // still the active one.
        EXPECT_FALSE(world.app().quitRequested());
        EXPECT_EQ(world.activeScene().buildIndex(), 1);
    }
}

TEST(AgeConsentPolicy, AcceptStoresConsentAndLaterLaunchesSkipTheDialog) {
    TestWorld world;
    // The preference is read before any step: consent has to be stored inside the handler itself,
    // while the move to scene 2 may take a frame.
    openAgeScene(world).policy->AgeConsentAccepted();
    EXPECT_EQ(world.prefs().getInt("AgeConsent"), 1);
    world.step();
    EXPECT_EQ(world.activeScene().buildIndex(), 2);

    // The same world keeps its preferences, so opening the scene again stands in for a new start
    // with consent already stored.
    world.openScene(1); // the next launch
    world.step();
    EXPECT_EQ(world.activeScene().buildIndex(), 2);
}

TEST(AgeConsentPolicy, WithoutConsentTheDialogStays) {
    TestWorld world;
    // A stored 0 must count the same as no entry at all, which is the state the cancel test starts
    // from.
    world.prefs().setInt("AgeConsent", 0);
    openAgeScene(world);
    world.step(10);
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
}

TEST(AgeConsentPolicy, ConfirmingTheQuitDialogQuitsWithoutStoring) {
    TestWorld world;
    const AgeScene scene = openAgeScene(world);
    scene.policy->AgeConsentCancel();
    scene.policy->AgeConsentRejected();
    EXPECT_TRUE(world.app().quitRequested());
    // The key must be absent, not merely 0: leaving by the quit dialog writes nothing.
    EXPECT_FALSE(world.prefs().hasKey("AgeConsent"));
}

} // namespace
