/*
 * Checks the consent gate in scene 0: the slider supplies an age, accepting stores the GDPR and
 * consent keys and moves on to scene 1, and rejecting asks the application to quit. Consent stored
 * earlier skips the dialog, except in button mode, where the component waits for its buttons. Each
 * test goes through openGate, which builds the dialog and runs one frame so that the component has
 * started. Preferences must therefore be written before that call.
 */
#include "shell/PrivacyPolicy.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/UiFactory.h"

using namespace cb;

namespace {

// These parts belong to the gate scene. The stored-consent test, which has already moved on to the
// next scene, ignores them.
struct Gate {
    Ref<PrivacyPolicy> policy;
    Ref<ui::Slider> slider;
    Ref<ui::Text> label;
};

// Scene 0 holds the dialog with an age slider from 1 to 100; scene 1 is what follows the gate.
Gate openGate(TestWorld& world, float initialAge, bool isButton = false) {
    // The world keeps the scene's build function after this function has returned, so the function
    // shares ownership of the result instead of referring to a local variable.
    auto gate = std::make_shared<Gate>();
    world.addScene("Gate", [gate, initialAge, isButton](World& w) {
        GameObject& dialog = w.createObject("Privacy Dialog");
        ui::Slider& slider = ui::UiFactory::slider("Age Slider", dialog, 1, 100, initialAge);
        ui::Text& label = ui::UiFactory::text("Age Text", dialog, "", 40);
        PrivacyPolicy& policy = dialog.addComponent<PrivacyPolicy>();
        policy.IsButton = isButton;
        policy._AgeSlider = &slider;
        policy.AgeText = &label;
        *gate = {&policy, &slider, &label};
    });
    world.addScene("After Gate", [](World& w) { w.createObject("Menu"); });
    world.openScene(0);
    // This frame starts the component; with stored consent it also completes the change to scene
    // 1.
    world.step();
    return *gate;
}

TEST(PrivacyPolicy, AcceptStoresGdprFromTheTruncatedAge) {
    struct Case {
        float age;
        int gdpr;
        const char* label;
        const char* logLine;
    };
    // The limit lies between 16 and 17. A slider at 16.9 is labelled \"16.9\" but truncated to 16
    // for the check, so it stores GDPR 0 like 16 does.
    for (const Case c : {Case{16, 0, "16", "AgeValueCheck  : 16"}, Case{17, 1, "17", "AgeValueCheck  : 17"},
                         Case{16.9f, 0, "16.9", "AgeValueCheck  : 16"}}) {
        SCOPED_TRACE(c.label);
        TestWorld world;
        const Gate gate = openGate(world, 30);
        gate.slider->setValue(c.age);
        EXPECT_EQ(gate.label->text, c.label);

        gate.policy->PrivacyAccepted();
        EXPECT_EQ(world.prefs().getInt("GDPR"), c.gdpr);
        EXPECT_EQ(world.prefs().getInt("privacyAccepted"), 1);
        EXPECT_TRUE(world.logged(c.logLine));
        // The scene change requested by accepting is complete after the next frame.
        world.step();
        EXPECT_EQ(world.activeScene().buildIndex(), 1);
    }
}

TEST(PrivacyPolicy, UntouchedSliderGivesItsInitialValueInIntegerForm) {
    TestWorld world;
    // The slider is never moved, so the age comes from the start of the component: 17.6 becomes
    // 17, and the label shows 17 as well, unlike the label after a move, which keeps the fraction.
    const Gate gate = openGate(world, 17.6f);
    EXPECT_EQ(gate.policy->AgeValueCheck, 17);
    EXPECT_EQ(gate.label->text, "17");
    EXPECT_TRUE(world.logged("AgeValueCheck  : 17"));
    gate.policy->PrivacyAccepted();
    EXPECT_EQ(world.prefs().getInt("GDPR"), 1);
}

TEST(PrivacyPolicy, StoredConsentLeavesTheGateBeforeItCanBeUsed) {
    for (const int stored : {1, 7}) {
        TestWorld world;
        world.prefs().setInt("privacyAccepted", stored);
        // The second pass expects false again although the first one left the flag true: a new
        // world starts with the flag lowered.
        EXPECT_FALSE(PrivacyPolicy::GameStarted);
        openGate(world, 30);
        EXPECT_EQ(world.activeScene().buildIndex(), 1) << stored;
        EXPECT_TRUE(PrivacyPolicy::GameStarted);
    }
}

TEST(PrivacyPolicy, MissingOrLowConsentShowsTheDialog) {
    // 1000 is a marker for writing nothing, which covers the missing key; -1 and 0 are really
    // stored.
    for (const int stored : {-1, 0, 1000}) {
        TestWorld world;
        if (stored != 1000) world.prefs().setInt("privacyAccepted", stored);
        openGate(world, 30);
        world.step(30);
        EXPECT_EQ(world.activeScene().buildIndex(), 0) << stored;
        EXPECT_TRUE(PrivacyPolicy::GameStarted);
    }
}

TEST(PrivacyPolicy, ButtonModeOnlyActsThroughItsButtons) {
    TestWorld world;
    world.prefs().setInt("privacyAccepted", 1);
    const Gate gate = openGate(world, 30, true);
    EXPECT_EQ(world.activeScene().buildIndex(), 0);
    EXPECT_TRUE(PrivacyPolicy::GameStarted);
    EXPECT_EQ(gate.label->text, "");
    gate.slider->setValue(40);
    // In button mode the slider is not followed: the age stays 0 even with the slider at 40, so
    // accepting stores GDPR 0.
    EXPECT_EQ(gate.policy->AgeValueCheck, 0);

    gate.policy->PrivacyAccepted();
    EXPECT_TRUE(world.logged("AgeValueCheck  : 0"));
    EXPECT_EQ(world.prefs().getInt("GDPR"), 0);
    world.step();
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
}

TEST(PrivacyPolicy, RejectQuitsAndStoresNothing) {
    TestWorld world;
    const Gate gate = openGate(world, 30);
    gate.policy->PrivacyRejected();
    EXPECT_TRUE(world.app().quitRequested());
    // Neither the GDPR key nor the consent key may be left behind, so the next launch asks again.
    EXPECT_TRUE(world.prefs().values().ints.empty());
}

TEST(PrivacyPolicy, PolicyLinkOpensTheBuildsAddress) {
    TestWorld world;
    world.settings().set("privacyPolicyUrl", std::string("https://maker.example/privacy"));
    const Gate gate = openGate(world, 30);
    gate.policy->GoTOPrivacyLink();
    EXPECT_TRUE(world.logged("Visit Privacy Blog Spot"));
    ASSERT_EQ(world.openedUrls().size(), 1u);
    EXPECT_EQ(world.openedUrls()[0], "https://maker.example/privacy");
}

} // namespace
