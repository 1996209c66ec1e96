/*
 * Runs an animator through a simulated world and checks the state it is in and the values it
 * writes to the element. The dialog tests share one three-state controller whose slides are
 * linear, so a frame count gives an exact position. Parameters and play calls are set between
 * steps, and stepping the world is what moves the clips on. The last test builds its own
 * controller for scale, alpha, events and looping.
 */
#include "platform/engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/ui/UiTestScene.h"

namespace cb::ui {
namespace {

AnimationTrack slide(Vec2 from, Vec2 to, float seconds) {
    return {"", AnimatedProperty::AnchoredPosition, {{0.0f, from}, {seconds, to}}, Ease::Linear};
}

// A dialog that waits below the screen, slides in on "IsIn" and out again when it clears.
AnimatorController dialogController() {
    const Vec2 away(0, -1000), shown(0, 0);
    AnimatorController c;
    c.parameters = {{"IsIn", false}};
    // Hidden has a single key, so it holds the dialog at the away position. It is listed first and
    // is the state the animator starts in.
    c.states = {{"Hidden", {{{"", AnimatedProperty::AnchoredPosition, {{0.0f, away}}}}}},
                {"In", {{slide(away, shown, 0.5f)}}},
                {"Out", {{slide(shown, away, 0.5f)}}}};
    // No transition leads back to Hidden: after the first showing the dialog rests in Out, which
    // ends at the same position.
    c.transitions = {
        {"Hidden", "In", {{"IsIn", true}}}, {"Out", "In", {{"IsIn", true}}}, {"In", "Out", {{"IsIn", false}}}};
    return c;
}

struct DialogScene : testing::UiTestScene {
    // Members are initialised in declaration order, so the dialog must stay above the animator,
    // whose initialiser adds a component to it.
    GameObject& dialog = box("Dialog", Rect{0, 0, 400, 300});
    Animator& animator = makeAnimator();

    Animator& makeAnimator() {
        auto& a = dialog.addComponent<Animator>();
        a.controller = dialogController();
        return a;
    }
    Vec2 position() const { return RectTransform::of(dialog).anchoredPosition; }
};

TEST(Animator, BoolParameterDrivesTheTransitionsBetweenStates) {
    DialogScene scene; // 60 frames per second
    scene.world.step();
    EXPECT_EQ(scene.animator.currentStateName(), "Hidden");
    EXPECT_EQ(scene.position(), Vec2(0, -1000));

    scene.animator.setBool("IsIn", true);
    scene.world.step(15); // a quarter second into the half-second slide
    EXPECT_EQ(scene.animator.currentStateName(), "In");
    // One frame moves the slide 1000 / 30 = 33.3 units, so a tolerance of 1 also proves that the
    // frame which enters the state already counts as playing time.
    EXPECT_NEAR(scene.position().y, -500.0f, 1.0f);
    scene.world.step(30);
    EXPECT_EQ(scene.position(), Vec2(0, 0));

    scene.animator.setBool("IsIn", false);
    EXPECT_FALSE(scene.animator.getBool("IsIn"));
    // The slide takes 30 frames; the extra one makes sure its end is passed despite rounding in
    // the summed frame times.
    scene.world.step(31);
    EXPECT_EQ(scene.animator.currentStateName(), "Out");
    EXPECT_EQ(scene.position(), Vec2(0, -1000));

    // Once finished, the state leaves the element to the code.
    RectTransform::of(scene.dialog).anchoredPosition = Vec2(5, 5);
    scene.world.step();
    EXPECT_EQ(scene.position(), Vec2(5, 5));
}

TEST(Animator, PlayStartsAStateAndUnknownNamesAreLoggedAndIgnored) {
    DialogScene scene;
    scene.world.step();
    scene.animator.play("Out");
    scene.world.step(15);
    EXPECT_NEAR(scene.position().y, -500.0f, 1.0f);
    scene.animator.play("Out"); // already playing: carries on
    scene.world.step();
    // Sixteen frames of slide: -1000 * (16 / 60) / 0.5 = -533.3. A restart would have given -33.3,
    // as the explicit start time does below.
    EXPECT_NEAR(scene.position().y, -533.3f, 1.0f);
    scene.animator.play("Out", 0.0f); // restarts
    scene.world.step();
    EXPECT_NEAR(scene.position().y, -33.3f, 1.0f);

    scene.animator.play("Gone");
    scene.animator.setBool("IsOut", true);
    EXPECT_FALSE(scene.animator.getBool("IsOut"));
    EXPECT_EQ(scene.animator.currentStateName(), "Out");
    EXPECT_TRUE(scene.world.logged("Animator on \"Dialog\": no state \"Gone\""));
    // Both the set and the get above log the unknown parameter, hence two entries.
    EXPECT_EQ(scene.world.logCount("Animator on \"Dialog\": no parameter \"IsOut\""), 2u);
}

TEST(Animator, ReactivationStartsAfreshWithDefaultParameters) {
    DialogScene scene;
    // Set before the first step, the parameter still takes effect, so In is reached within the 40
    // frames.
    scene.animator.setBool("IsIn", true);
    scene.world.step(40);
    ASSERT_EQ(scene.animator.currentStateName(), "In");
    scene.dialog.setActive(false);
    scene.dialog.setActive(true);
    scene.world.step();
    EXPECT_FALSE(scene.animator.getBool("IsIn"));
    EXPECT_EQ(scene.animator.currentStateName(), "Hidden");
    EXPECT_EQ(scene.position(), Vec2(0, -1000));
}

TEST(Animator, ScaleAlphaEventsAndLoops) {
    testing::UiTestScene scene;
    GameObject& panel = scene.box("Panel", Rect{0, 0, 100, 100});
    GameObject& badge = scene.box("Badge", Rect{0, 0, 10, 10}, &panel);
    auto& group = panel.addComponent<CanvasGroup>();
    auto& animator = panel.addComponent<Animator>();
    int opened = 0, pulses = 0;
    AnimationClip open;
    open.tracks = {{"", AnimatedProperty::Alpha, {{0.0f, Vec2(0)}, {0.2f, Vec2(1)}}},
                   {"", AnimatedProperty::Scale, {{0.0f, Vec2(0.5f)}, {0.2f, Vec2(1)}}, Ease::OutBack}};
    open.events = {{0.2f, [&] { ++opened; }}};
    AnimationClip pulse;
    pulse.loop = true;
    pulse.tracks = {{"Badge", AnimatedProperty::Scale, {{0.0f, Vec2(1)}, {0.5f, Vec2(2)}, {1.0f, Vec2(1)}}}};
    pulse.events = {{0.0f, [&] { ++pulses; }}};
    animator.controller.states = {{"Open", open}, {"Pulse", pulse}};
    // The condition list is empty, so the last flag alone holds the transition back until the clip
    // has ended.
    animator.controller.transitions = {{"Open", "Pulse", {}, true}}; // after Open has played through

    scene.world.step(6); // 0.1 s
    EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
    // Linear easing would give 0.5 + 0.5 * 0.5 = 0.75 halfway through.
    EXPECT_GT(panel.transform().localScale().x, 0.75f) << "the springy ease is ahead of linear";
    scene.world.step(7);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(opened, 1);
    scene.world.step(2);
    EXPECT_EQ(animator.currentStateName(), "Pulse");
    scene.world.setFrameSeconds(0.25);
    scene.world.step(); // 0.25 s into the pulse (plus the frame that entered it)
    EXPECT_GT(badge.transform().localScale().x, 1.4f);
    // Eight frames of 0.25 s are two seconds. The event at time 0 fires on entering the state and
    // again at each wrap, 1 + 2 = 3 in all.
    scene.world.step(8); // two more cycles
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pulses, 3);
    // The keys carry two components, so the animated scale must leave z at 1.
    EXPECT_EQ(badge.transform().localScale().z, 1.0f);
}

} // namespace
} // namespace cb::ui
