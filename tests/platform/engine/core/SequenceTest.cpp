/*
 * Checks how coroutine sequences and delayed calls advance with the frames and how they end.
 * Components record the frame numbers at which their sequences run, and the tests step the world
 * and compare those marks. A sequence belongs to the component that starts it: deactivating or
 * destroying the object ends it for good, and an inactive or dying owner cannot start one. Where a
 * resume would be an error, the tests check the recorded counts or that no sequence is left
 * running.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"

using namespace cb;

namespace {

struct Waiter : Component {
    std::vector<uint64_t> resumedAt;
    Sequence waitThenMark(double seconds) {
        // Marks the start as well as the resume, so one full run adds two entries; realWait marks
        // only its resume. The counts expected below depend on this.
        resumedAt.push_back(world().time().frameCount);
        co_await waitSeconds(seconds);
        resumedAt.push_back(world().time().frameCount);
    }
    Sequence realWait(double seconds) {
        co_await waitRealSeconds(seconds);
        resumedAt.push_back(world().time().frameCount);
    }
    Sequence everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
            resumedAt.push_back(world().time().frameCount);
        }
    }
};

TEST(Sequence, RunsAtOnceUpToItsFirstWait) {
    TestWorld world;
    auto& w = world.createObject("W").addComponent<Waiter>();
    world.step();
    w.startSequence(w.waitThenMark(1.0));
    EXPECT_EQ(w.resumedAt.size(), 1u);
}

TEST(Sequence, A20msWaitAt60FpsResumesOnTheSecondFrame) {
    TestWorld world;
    auto& w = world.createObject("W").addComponent<Waiter>();
    world.step();
    w.startSequence(w.waitThenMark(0.02));
    world.step();
    EXPECT_EQ(w.resumedAt.size(), 1u);
    world.step();
    ASSERT_EQ(w.resumedAt.size(), 2u);
    // One frame is about 0.0167 s, short of 0.02 s, and two are about 0.0333 s, so the wait ends
    // on the second frame.
    EXPECT_EQ(w.resumedAt[1] - w.resumedAt[0], 2u);
}

TEST(Sequence, NextFrameResumesOncePerFrame) {
    TestWorld world;
    auto& w = world.createObject("W").addComponent<Waiter>();
    world.step();
    w.startSequence(w.everyFrame(3));
    world.step(5);
    // Started after frame 1, so it resumes in frames 2, 3 and 4; the two remaining steps find it
    // finished.
    EXPECT_EQ(w.resumedAt, (std::vector<uint64_t>{2, 3, 4}));
}

TEST(Sequence, DeactivationEndsItAndReactivationDoesNotResumeIt) {
    TestWorld world;
    auto& obj = world.createObject("W");
    auto& w = obj.addComponent<Waiter>();
    w.startSequence(w.waitThenMark(0.05));
    obj.setActive(false);
    // Ten frames are about 0.167 s, well past the 0.05 s wait, so a sequence that had only been
    // paused would show up as a second mark.
    world.step(10);
    obj.setActive(true);
    world.step(10);
    EXPECT_EQ(w.resumedAt.size(), 1u);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST(Sequence, DestroyingTheObjectEndsItsSequences) {
    TestWorld world;
    auto& obj = world.createObject("W");
    auto& w = obj.addComponent<Waiter>();
    w.startSequence(w.waitThenMark(0.05));
    world.destroy(obj);
    world.step(10);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST(Sequence, StopAllAndStopByName) {
    TestWorld world;
    auto& w = world.createObject("W").addComponent<Waiter>();
    w.startSequence(w.waitThenMark(0.05), "a");
    w.startSequence(w.waitThenMark(0.05), "b");
    w.stopSequence(std::string("a"));
    world.stepSeconds(0.1);
    // "a" and "b" each mark their start, and only "b" marks a resume. The next sequence adds a
    // fourth mark at its start and is stopped before a fifth.
    EXPECT_EQ(w.resumedAt.size(), 3u) << "two starts and one resume";
    w.startSequence(w.waitThenMark(0.05));
    w.stopAllSequences();
    world.stepSeconds(0.1);
    EXPECT_EQ(w.resumedAt.size(), 4u);
}

TEST(Sequence, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    TestWorld world;
    auto& obj = world.createObject("W");
    auto& w = obj.addComponent<Waiter>();
    obj.setActive(false);
    // Calling waitThenMark only creates the coroutine; its body first runs inside startSequence. A
    // refused start returns 0 and leaves no mark at all.
    EXPECT_EQ(w.startSequence(w.waitThenMark(0.05)), 0u);
    EXPECT_TRUE(w.resumedAt.empty());
    EXPECT_TRUE(world.logged("Timed sequence not started: object \"W\" is inactive"));
}

TEST(Sequence, TimeScaleZeroPausesGameTimeButNotRealTime) {
    TestWorld world;
    auto& w = world.createObject("W").addComponent<Waiter>();
    w.startSequence(w.waitThenMark(0.1));
    w.startSequence(w.realWait(0.1));
    world.setTimeScale(0);
    const double gameBefore = world.time().time;
    world.stepSeconds(0.5);
    EXPECT_EQ(world.time().time, gameBefore);
    EXPECT_GE(world.time().unscaledTime, 0.5 - 1e-9);
    // One mark is the start of the game-time wait, the other the end of the real-time wait.
    EXPECT_EQ(w.resumedAt.size(), 2u) << "the real-time wait resumed, the game-time wait did not";
    world.setTimeScale(1);
    // The paused wait kept its full 0.1 s, so 0.2 s of running game time is enough to finish it.
    world.stepSeconds(0.2);
    EXPECT_EQ(w.resumedAt.size(), 3u);
}

struct SelfStopper : Component {
    bool after = false;
    Sequence run() {
        co_await nextFrame();
        gameObject().setActive(false); // ends this very sequence
        after = true;                  // the rest of this step still runs
        co_await nextFrame();
        // Reached only if the ended sequence were resumed, so the failure is reported at the very
        // place where it happens.
        ADD_FAILURE() << "resumed after deactivation";
    }
};

TEST(Sequence, ASequenceMayDeactivateItsOwnObject) {
    TestWorld world;
    auto& s = world.createObject("S").addComponent<SelfStopper>();
    s.startSequence(s.run());
    world.step(4);
    EXPECT_TRUE(s.after);
    EXPECT_EQ(world.sequences().runningCount(), 0u);
}

struct Invoker : Component {
    int rotations = 0;
    void Rotate() { ++rotations; }
};

// A sequence started while its owner is being destroyed (a fade-out in onDestroy, say) is
// refused: it would resume after the component's memory is gone.
struct Farewell : Component {
    // Static because the instance is gone by the time the result is read; each case resets it.
    static inline int resumed = 0;
    Farewell* startOn = nullptr; // whose sequence this one's hooks start
    bool inDisable = false;
    int steps = 0;
    Sequence fadeOut() {
        co_await nextFrame();
        ++resumed;
        ++steps; // touches the owner: freed memory if it ever ran
    }
    void onDisable() override {
        // Exactly one of the two hooks starts a sequence, chosen by inDisable, so each case tests
        // a single moment of the teardown. The pointer must be set before destruction begins.
        if (inDisable) startOn->startSequence(startOn->fadeOut());
    }
    void onDestroy() override {
        if (!inDisable) startOn->startSequence(startOn->fadeOut());
    }
};

TEST(Sequence, AnOwnerBeingDestroyedStartsNoSequence) {
    struct Case {
        const char* what;
        bool onSibling, inDisable, componentOnly;
    };
    for (const Case& c : {Case{"in its own onDestroy", false, false, false},
                          Case{"from a sibling's onDestroy", true, false, false},
                          Case{"in its own onDisable", false, true, false},
                          Case{"the component alone, in its onDestroy", false, false, true}}) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        Farewell::resumed = 0;
        GameObject& obj = world.createObject("Fading");
        Farewell& owner = obj.addComponent<Farewell>();
        Farewell& caller = c.onSibling ? obj.addComponent<Farewell>() : owner;
        caller.startOn = &owner;
        caller.inDisable = c.inDisable;
        // Whichever of the two components is destroyed first, one hook now starts a sequence on a
        // sibling that is going away as well.
        if (c.onSibling) owner.startOn = &caller; // the owner's own hook starts one on the caller
        world.step();
        // Destroying the component alone leaves the object alive and active, so the refusal has to
        // depend on the component's own state.
        if (c.componentOnly)
            world.destroy(owner);
        else
            world.destroy(obj);
        // The first step carries out the destruction; the later ones give a wrongly accepted
        // sequence the chance to resume and be counted.
        world.step(3);
        EXPECT_EQ(Farewell::resumed, 0);
        EXPECT_EQ(world.sequences().runningCount(), 0u);
    }
}

// waitUntil checks its condition first in the next frame, even when it already holds and
// the sequence started before this frame's sequence step.
TEST(Sequence, WaitUntilThatAlreadyHoldsResumesInTheNextFrame) {
    struct Starter : Component {
        std::vector<uint64_t> frames;
        bool started = false;
        Sequence untilReady() {
            frames.push_back(world().time().frameCount);
            co_await waitUntil([] { return true; });
            frames.push_back(world().time().frameCount);
        }
        void onUpdate() override {
            // The exchange lets only the first update start the sequence. Updates come before the
            // frame's sequence step, so that step could resume it too early.
            if (!std::exchange(started, true)) startSequence(untilReady());
        }
    };
    TestWorld world;
    Starter& s = world.createObject("S").addComponent<Starter>();
    world.step(3);
    ASSERT_EQ(s.frames.size(), 2u);
    // Started in frame 1, resumed in frame 2, although the condition held from the beginning.
    EXPECT_EQ(s.frames[1], s.frames[0] + 1);
}

TEST(DelayedCall, RunsOnceAfterItsDelayAndCanBeCancelled) {
    TestWorld world;
    auto& c = world.createObject("I").addComponent<Invoker>();
    c.invoke("Rotate", 0.1, [&c] { c.Rotate(); });
    EXPECT_TRUE(c.isInvoking("Rotate"));
    world.stepSeconds(0.05);
    EXPECT_EQ(c.rotations, 0);
    // Brings the total to 0.15 s, past the 0.1 s delay; the longer wait that follows shows that
    // the call does not repeat.
    world.stepSeconds(0.1);
    EXPECT_EQ(c.rotations, 1);
    EXPECT_FALSE(c.isInvoking("Rotate"));
    world.stepSeconds(0.5);
    EXPECT_EQ(c.rotations, 1);

    c.invoke("Rotate", 0.1, [&c] { c.Rotate(); });
    c.cancelInvoke("Rotate");
    EXPECT_FALSE(c.isInvoking("Rotate"));
    world.stepSeconds(0.5);
    EXPECT_EQ(c.rotations, 1);
}

TEST(DelayedCall, DiesWithItsComponent) {
    TestWorld world;
    int calls = 0;
    auto& obj = world.createObject("I");
    // The callback touches only the local counter and not the component, so a call made after
    // destruction would be counted instead of using freed memory.
    obj.addComponent<Invoker>().invoke("Rotate", 0.1, [&] { ++calls; });
    world.destroy(obj);
    world.stepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

} // namespace
