/*
 * Exercises tweens by building a fresh TestWorld, starting tweens on its objects through the tween
 * functions, stepping whole frames and comparing the animated values with figures worked out by
 * hand. At normal time scale 60 steps make one second, so a 0.5 second tween lasts 30 frames, and
 * the step counts are chosen to land on a midpoint, an end or one frame short of it. Positions on
 * the way are compared with a tolerance, while most landing values must match exactly. The tests
 * follow a tween from its settings through delay, running, loops and completion, and also cover
 * restart, pause, kill and the destruction of whatever the tween depends on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/TestWorld.h"
#include "platform/tween.h"

using namespace cb;

namespace {

constexpr float kTolerance = 1e-4f;

// The matching color() and setColor() pair is what makes this a ColorTarget. The level field has
// no accessors, so it can be animated only through a getter and setter passed to tween::value.
struct Tinted : Component {
    Color tint{1, 1, 1, 1};
    float level = 0;
    Color color() const { return tint; }
    void setColor(Color c) { tint = c; }
};
static_assert(tween::ColorTarget<Tinted>);
// A component without the colour pair must be turned down at compile time, so that tween::color
// cannot be called on it by mistake.
static_assert(!tween::ColorTarget<Component>);

// Starts a three-part move-and-swing chain in its first update and records when it ends.
struct Swing : Component {
    // Zero doubles as "not started yet", so the guard in onUpdate works only because the frame
    // count is already above zero at the first update.
    uint64_t startedAt = 0;
    uint64_t endedAt = 0;
    void onUpdate() override {
        if (startedAt) return;
        startedAt = world().time().frameCount;
        // Each link is created inside the completion callback of the one before, so the three
        // never overlap. The callbacks capture this, so the component has to outlive the chain.
        tween::move(transform(), {0, 15, 0}, 0.1).onComplete([this] {
            tween::localRotate(transform(), {65, 0, 0}, 0.1).onComplete([this] {
                tween::localRotate(transform(), {0, 0, 0}, 0.1).onComplete([this] {
                    endedAt = world().time().frameCount;
                });
            });
        });
    }
};

// Reads the local x, which equals the world x only while the object has no parent offset, turn or
// scale.
float x(const GameObject& o) { return o.transform().localPosition().x; }

TEST(Tween, DefaultEaseIsOutQuad) {
    TestWorld world;
    auto& box = world.createObject("Box");
    // With no ease set the curve is 1 - (1 - t)^2. Frame 30 gives t = 0.5 and 0.75 of the way,
    // 7.5; frame 45 gives t = 0.75 and 0.9375 of the way, 9.375.
    tween::localMoveX(box.transform(), 10, 1.0);
    world.step(30);
    EXPECT_NEAR(x(box), 7.5f, kTolerance);
    world.step(15);
    EXPECT_NEAR(x(box), 9.375f, kTolerance);
}

TEST(Tween, WaitsItsDelayThenStartsFromWhereTheObjectIs) {
    TestWorld world;
    auto& box = world.createObject("Box");
    tween::moveX(box.transform(), 10, 0.5).setDelay(0.5).setEase(Ease::Linear);
    // The delay is 30 frames, so frame 29 is still inside it and nothing has been written.
    world.step(29);
    EXPECT_EQ(x(box), 0.0f);
    box.transform().setPosition({2, 0, 0});
    // Frame 45 is 15 frames into a 30-frame move: 2 + (10 - 2) * 0.5 = 6. A start read when the
    // tween was created would give 5 instead.
    world.step(16);
    EXPECT_NEAR(x(box), 6.0f, kTolerance);
}

TEST(Tween, CompletesOnceExactlyAtTheEndOnTheTarget) {
    TestWorld world;
    auto& box = world.createObject("Box");
    box.transform().setPosition({0.1f, 0.2f, 0.3f});
    int completions = 0;
    // These decimals have no exact float form, so start plus a full difference could miss by a
    // rounding step. The exact comparison below needs the end to land on the target itself.
    const Vec3 target{1.3f, -2.7f, 3.1f};
    TweenHandle h = tween::move(box.transform(), target, 0.5).onComplete([&] { ++completions; });
    world.step(29);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(box.transform().position(), target);
    world.step(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box.transform().position(), target);
    // A second of further frames would expose a repeated callback or a finished tween still being
    // counted.
    world.step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(TweenSystem::of(world).activeCount(), 0u);
}

TEST(Tween, TweensStartedDuringAFrameAdvanceFromTheNextOne) {
    TestWorld world;
    auto& swing = world.createObject("Hammer").addComponent<Swing>();
    world.step(40);
    ASSERT_NE(swing.endedAt, 0u);
    // If a tween also advanced in the frame that created it, the links would overlap by a frame
    // and the total would fall short of 18.
    EXPECT_EQ(swing.endedAt - swing.startedAt, 18u); // three tweens of 6 frames each
    EXPECT_NEAR(swing.transform().position().y, 15.0f, kTolerance);
}

TEST(Tween, RestartByIdRunsThatTargetsTweensFromTheBeginningWithTheirDelays) {
    TestWorld world;
    auto& knob = world.createObject("Knob");
    auto& other = world.createObject("Other");
    int completions = 0;
    // One run takes 15 frames of delay and 30 of movement. Turning auto-kill off keeps the tween
    // after it completes, which the second restart below depends on.
    tween::localMoveX(knob.transform(), 10, 0.5)
        .setDelay(0.25)
        .setEase(Ease::Linear)
        .setId("1")
        .setAutoKill(false)
        .onComplete([&] { ++completions; });
    // The two bystanders last 120 frames, exactly the sum of the steps below (30 + 15 + 30 + 45),
    // so a restart that wrongly caught either one would leave it short of its target at the end.
    tween::scaleY(knob.transform(), 3, 2.0).setEase(Ease::Linear).setId("2");
    tween::localMoveX(other.transform(), 10, 2.0).setEase(Ease::Linear).setId("1");
    TweenSystem& tweens = TweenSystem::of(world);

    world.step(30);
    ASSERT_NEAR(x(knob), 5.0f, kTolerance);
    EXPECT_EQ(tweens.restart(knob, "1"), 1u); // pressed mid-way
    // The restart puts the start value back at once, before any further step.
    EXPECT_EQ(x(knob), 0.0f);
    world.step(15);
    EXPECT_EQ(x(knob), 0.0f); // its delay again
    world.step(30);
    EXPECT_EQ(x(knob), 10.0f);
    EXPECT_EQ(completions, 1);

    EXPECT_EQ(tweens.restart(knob, 1), 0u); // the integer 1 is another id
    EXPECT_EQ(tweens.restart(knob, "1"), 1u); // finished, kept, replayed
    EXPECT_EQ(x(knob), 0.0f);
    world.step(45);
    EXPECT_EQ(x(knob), 10.0f);
    EXPECT_EQ(completions, 2);

    // Untouched: the other id on the knob and the same id on another object.
    EXPECT_EQ(knob.transform().localScale().y, 3.0f);
    EXPECT_EQ(x(other), 10.0f);
}

TEST(Tween, KillEndsTweensWhereTheyAreWithoutCallbacks) {
    TestWorld world;
    auto& box = world.createObject("Box");
    int completions = 0;
    TweenHandle h = tween::localMoveX(box.transform(), 10, 1.0).setEase(Ease::Linear).onComplete([&] { ++completions; });
    world.step(30);
    // Frame 30 of 60 leaves x at 5, and the 60 frames that follow are enough for the tween to have
    // finished had it survived.
    h.kill();
    world.step(60);
    EXPECT_NEAR(x(box), 5.0f, kTolerance);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.isActive());
}

TEST(Tween, KillSelectsByTargetAndId) {
    TestWorld world;
    auto& a = world.createObject("A");
    auto& b = world.createObject("B");
    // Five seconds is far longer than the test runs, so a handle can turn inactive only through a
    // kill.
    TweenHandle a1 = tween::localMoveX(a.transform(), 1, 5).setId("1");
    TweenHandle a2 = tween::scaleX(a.transform(), 2, 5).setId(2);
    TweenHandle a3 = tween::localRotate(a.transform(), {0, 90, 0}, 5);
    TweenHandle b1 = tween::localMoveX(b.transform(), 1, 5).setId("1");
    TweenHandle b2 = tween::scaleX(b.transform(), 2, 5).setId(2);
    TweenSystem& tweens = TweenSystem::of(world);

    EXPECT_EQ(tweens.kill(a, "1"), 1u);
    EXPECT_FALSE(a1.isActive());
    EXPECT_TRUE(b1.isActive());
    // An id without a target reaches across objects, so this ends the scale tweens of both a and
    // b.
    EXPECT_EQ(tweens.kill(TweenId(2)), 2u);
    EXPECT_FALSE(a2.isActive());
    EXPECT_FALSE(b2.isActive());
    // Only the rotation, which has no id, is left on a; tweens already killed are not counted
    // again.
    EXPECT_EQ(tweens.kill(a), 1u);
    EXPECT_FALSE(a3.isActive());
    EXPECT_TRUE(b1.isActive());
    world.step();
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST(Tween, DiesSilentlyWithWhatItAnimatesOrIsLinkedTo) {
    TestWorld world;
    auto& box = world.createObject("Box");
    auto& manager = world.createObject("Manager").addComponent<Tinted>();
    auto& crate = world.createObject("Crate");
    int completions = 0;
    TweenHandle boxMove = tween::move(box.transform(), {5, 0, 0}, 0.5).onComplete([&] { ++completions; });
    TweenHandle linked = tween::move(crate.transform(), {5, 0, 0}, 0.5).setLink(manager).onComplete([&] {
        manager.level = 1; // would touch a destroyed component without the link
        ++completions;
    });
    // Ten frames of thirty, so both moves are under way when their objects go.
    world.step(10);
    world.destroy(box);
    world.destroy(manager.gameObject());
    world.step(); // destruction takes effect at the end of the frame
    // Taken after the link has broken, to show that the crate stays where it was rather than
    // jumping to its target.
    const Vec3 crateAt = crate.transform().position();
    world.step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(boxMove.isActive());
    EXPECT_FALSE(linked.isActive());
    EXPECT_EQ(crate.transform().position(), crateAt);
    EXPECT_EQ(TweenSystem::of(world).activeCount(), 0u);
    boxMove.restart(); // handles to ended tweens do nothing
    boxMove.setDelay(1).onComplete([&] { ++completions; });
    world.step();
    EXPECT_EQ(completions, 0);
}

TEST(Tween, TwoTweensOfOnePropertyBothRunAndTheNewerWritesLast) {
    TestWorld world;
    auto& box = world.createObject("Box");
    int firstDone = 0;
    int secondDone = 0;
    tween::localMoveX(box.transform(), 10, 1.0).setEase(Ease::Linear).onComplete([&] { ++firstDone; });
    world.step(15);
    ASSERT_NEAR(x(box), 2.5f, kTolerance);
    tween::localMoveX(box.transform(), -10, 0.25).setEase(Ease::Linear).onComplete([&] { ++secondDone; });
    // The older tween is at frame 16 when the newer first runs, so the newer starts from about
    // 2.667. Seven of its 15 frames later x is 2.667 - 12.667 * 7 / 15, about -3.244.
    world.step(7);
    // The newer one read its start in its first frame, after the older one had written.
    const float secondStart = 10.0f * 16 / 60;
    EXPECT_NEAR(x(box), secondStart + (-10 - secondStart) * 7 / 15, kTolerance);
    // Both tweens write x in this frame, and the exact -10 shows that the newer write is the one
    // that stays.
    world.step(8);
    EXPECT_EQ(x(box), -10.0f);
    EXPECT_EQ(secondDone, 1);
    world.step(1);
    EXPECT_NEAR(x(box), 10.0f * 31 / 60, kTolerance); // the first one carries on
    world.step(29);
    EXPECT_EQ(x(box), 10.0f);
    EXPECT_EQ(firstDone, 1);
}

TEST(Tween, RotatesToEulerTargetsByTheShortestRoute) {
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        TestWorld world;
        auto& box = world.createObject("Box");
        Vec3 from(0), to(0);
        from[axis] = 350;
        to[axis] = 10;
        box.transform().setLocalEulerAngles(from);
        // From 350 to 10 is 20 degrees through zero, not 340 back. At frame 30 the default ease
        // has covered 0.75 of it, 15 degrees, which gives 365, read as 5.
        tween::localRotate(box.transform(), to, 1.0);
        for (int frame = 1; frame <= 60; ++frame) {
            world.step();
            const float angle = box.transform().localEulerAngles()[axis];
            // Angles wrap at 360, so the short arc is two ranges, one on each side of zero. The
            // long way round would leave both.
            const bool nearZero = angle >= 349.99f || angle <= 10.01f;
            ASSERT_TRUE(nearZero) << "frame " << frame << " angle " << angle;
            if (frame == 30) {
                EXPECT_NEAR(angle, 5.0f, 1e-2f);
            }
        }
        EXPECT_NEAR(box.transform().localEulerAngles()[axis], 10.0f, 1e-2f);
    }
}

TEST(Tween, WorldRotationReachesItsWorldTargetUnderATurnedParent) {
    TestWorld world;
    auto& parent = world.createObject("Parent");
    parent.transform().setEulerAngles({0, 90, 0});
    auto& board = world.createObject("Board", &parent.transform());
    // The board starts at world 90 because of its parent, so the midpoint is 90 + 90 * 0.75 =
    // 157.5. It ends at local 90; writing 180 as a local angle would turn it to world 270.
    tween::rotate(board.transform(), {0, 180, 0}, 1.0);
    world.step(30);
    EXPECT_NEAR(board.transform().eulerAngles().y, 90 + 90 * 0.75f, 1e-2f);
    world.step(30);
    EXPECT_NEAR(board.transform().eulerAngles().y, 180.0f, 1e-2f);
    EXPECT_NEAR(board.transform().localEulerAngles().y, 90.0f, 1e-2f);
}

TEST(Tween, SingleAxisAndLocalTweensLeaveTheRestToOthers) {
    TestWorld world;
    auto& parent = world.createObject("Parent");
    parent.transform().setPosition({10, 5, 0});
    auto& head = world.createObject("Head", &parent.transform());
    // Three tweens share one transform, mixing world y, local x and scale y. The parent at (10, 5,
    // 0) tells the spaces apart: local x 3 is world x 13, and world y 7.5 is local y 2.5.
    tween::moveY(head.transform(), 7.5f, 0.3);
    tween::localMoveX(head.transform(), 3, 0.3);
    tween::scaleY(head.transform(), 0.19f, 0.05);
    auto& other = world.createObject("Other", &parent.transform());
    // Reaching the world origin under this parent means a local position of (-10, -5, 0).
    tween::move(other.transform(), {0, 0, 0}, 0.3);
    world.step(18);
    EXPECT_EQ(head.transform().position().y, 7.5f);
    EXPECT_EQ(head.transform().localPosition().x, 3.0f);
    EXPECT_NEAR(head.transform().position().x, 13.0f, kTolerance);
    EXPECT_EQ(head.transform().localScale(), Vec3(1, 0.19f, 1));
    EXPECT_NEAR(glm::length(other.transform().localPosition() - Vec3(-10, -5, 0)), 0.0f, kTolerance);
}

TEST(Tween, FollowsTheTimeScale) {
    TestWorld world;
    auto& box = world.createObject("Box");
    tween::localMoveX(box.transform(), 10, 1.0).setEase(Ease::Linear);
    // Sixty frames at half speed add 0.5 seconds, the next sixty add nothing, and thirty at full
    // speed supply the remaining half.
    world.setTimeScale(0.5);
    world.step(60);
    EXPECT_NEAR(x(box), 5.0f, kTolerance);
    world.setTimeScale(0);
    world.step(60);
    EXPECT_NEAR(x(box), 5.0f, kTolerance);
    world.setTimeScale(1);
    world.step(30);
    EXPECT_EQ(x(box), 10.0f);
}

TEST(Tween, LoopsRestartOrYoyoAndCompleteOnceAfterTheLast) {
    TestWorld world;
    auto& yoyo = world.createObject("Yoyo");
    auto& again = world.createObject("Again");
    auto& forever = world.createObject("Forever");
    int yoyoDone = 0;
    int againDone = 0;
    tween::localMoveX(yoyo.transform(), 10, 0.5).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo).onComplete([&] {
        ++yoyoDone;
    });
    tween::localMoveX(again.transform(), 10, 0.5).setEase(Ease::Linear).setLoops(3).onComplete([&] { ++againDone; });
    TweenHandle endless = tween::localMoveX(forever.transform(), 10, 0.5).setLoops(-1, LoopType::Yoyo);

    // Each run lasts 30 frames, so frame 40 is a third into the second one: the yoyo has come back
    // to 6.667 and the restarting one is at 3.333.
    world.step(40);
    EXPECT_NEAR(x(yoyo), 10.0f * 2 / 3, kTolerance); // on its way back
    EXPECT_NEAR(x(again), 10.0f / 3, kTolerance);     // second run from the start
    world.step(20);
    EXPECT_EQ(x(yoyo), 0.0f);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(againDone, 0);
    world.step(30);
    EXPECT_EQ(x(again), 10.0f);
    EXPECT_EQ(againDone, 1);
    world.step(600);
    EXPECT_TRUE(endless.isPlaying());
    EXPECT_FALSE(endless.isComplete());
    EXPECT_GE(x(forever), 0.0f);
    EXPECT_LE(x(forever), 10.0f);
}

TEST(Tween, TweensColoursOfAnyComponentWithColourAccessAndPlainFloats) {
    TestWorld world;
    auto& obj = world.createObject("Image");
    auto& image = obj.addComponent<Tinted>();
    tween::color(image, Color(1, 0, 0, 0), 1.0).setEase(Ease::Linear);
    // The first argument ties the tween to the component's life. That matters because both lambdas
    // hold a reference to it and would dangle once it is destroyed.
    tween::value(
        image, [&image] { return image.level; }, [&image](float v) { image.level = v; }, 4, 1.0)
        .setEase(Ease::Linear);
    world.step(30);
    EXPECT_NEAR(image.tint.g, 0.5f, kTolerance);
    EXPECT_NEAR(image.tint.a, 0.5f, kTolerance);
    EXPECT_EQ(image.tint.r, 1.0f);
    EXPECT_NEAR(image.level, 2.0f, kTolerance);
    world.destroy(image); // the component alone: its tweens end, the object stays
    world.step(60);
    EXPECT_TRUE(obj.alive());
    EXPECT_EQ(TweenSystem::of(world).activeCount(), 0u);
}

TEST(Tween, BadSettingsAreLoggedAndPlaySafely) {
    TestWorld world;
    auto& box = world.createObject("Box");
    int completions = 0;
    tween::localMoveX(box.transform(), 5, -1).setLoops(0).setDelay(-0.5).onComplete([&] { ++completions; });
    // The messages are expected before any step, so settings are checked as they are given, not
    // when the tween plays.
    EXPECT_TRUE(world.logged("Tween of \"Box\": duration -1 is not valid, using 0"));
    EXPECT_TRUE(world.logged("Tween of \"Box\": loop count 0 is not valid, playing once"));
    EXPECT_TRUE(world.logged("Tween of \"Box\": delay -0.5 is not valid, using 0"));
    // With the duration and delay taken as 0 and one loop, a single frame is enough to reach the
    // target and complete.
    world.step();
    EXPECT_EQ(x(box), 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, PausedTweensHoldAndResumeWhereTheyWere) {
    TestWorld world;
    auto& box = world.createObject("Box");
    TweenHandle h = tween::localMoveX(box.transform(), 10, 1.0).setEase(Ease::Linear);
    world.step(30);
    h.pause();
    // The paused half second does not count: 30 frames before it and 15 after make 45 of 60, so x
    // ends at 7.5.
    world.step(30);
    EXPECT_NEAR(x(box), 5.0f, kTolerance);
    EXPECT_FALSE(h.isPlaying());
    h.play();
    world.step(15);
    EXPECT_NEAR(x(box), 7.5f, kTolerance);
}

} // namespace
