/*
 * Checks a board of bubbles that vanish under touches and refill once all are gone, and a case
 * that shows one of several designs. PopitBoard::build() makes the camera, a pop clip and the
 * bubbles, then runs a frame; tests press with numbered fingers and read the board's count, the
 * active bubbles, the log and the played sounds. In the log "Reset Blends" marks the start of a
 * refill and "Reset" its end. How a refill runs depends on the size of the board, as the tests
 * with 4, 7 and 30 bubbles show.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "toys/pop/MobileCase2DPopit.h"
#include "toys/pop/Popit2D.h"

using namespace cb;

namespace {

// A row of bubbles one unit apart on z = 0 under an orthographic camera looking along +z,
// and the main sound library with a "pop" clip.
class PopitBoard : public ::testing::Test {
protected:
    TestWorld world;
    Popit2D* board = nullptr;
    Camera* camera = nullptr;

    void build(int bubbles) {
        auto& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 12;

        auto& library = world.createObject("SoundManager");
        library.addComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = "pop";
        clip->samples.assign(4800, 0.1f);
        library.addComponent<SoundManager>().clips.push_back({"pop", clip});

        world.buildScope([&] {
            auto& root = world.createObject("Board");
            auto& parent = world.createObject("Popits", &root.transform());
            for (int i = 0; i < bubbles; ++i) {
                auto& b = world.createObject("Bubble" + std::to_string(i), &parent.transform());
                b.setTag("obj");
                b.transform().setLocalPosition({bubblePos(i), 0});
                b.addComponent<BoxCollider2D>().setSize(Vec2(0.9f));
            }
            board = &root.addComponent<Popit2D>();
            board->PopitsParent = parent.transform();
        });
        world.step();
    }

    // Ten bubbles fill a row and rows are 1.5 apart: bubble 0 lies at (-4.5, -3), bubble 11 at
    // (-3.5, -1.5) and bubble 29 at (4.5, 0). The board and its parent stay at the origin, so
    // these local positions also serve as world positions.
    static Vec2 bubblePos(int i) { return {float(i % 10) - 4.5f, float(i / 10) * 1.5f - 3.0f}; }
    Vec2 screenOf(int i) const { return Vec2(camera->worldToScreenPoint({bubblePos(i), 0})); }
    int visible() const {
        int n = 0;
        for (int i = 0; i < board->PopitsParent->childCount(); ++i) n += board->PopitsParent->child(i)->gameObject().activeSelf();
        return n;
    }
    // Counts pops from presses and from refills alike, so tests that count refill pops call
    // clearPlayed() first.
    size_t pops() { return size_t(std::count_if(world.system<AudioSystem>().played().begin(), world.system<AudioSystem>().played().end(),
                                                [](const auto& p) { return p.clip == "pop"; })); }

    // Taps bubble i with finger `id` for one frame.
    void popWithFinger(int i, int id = 1) {
        world.touch(id, screenOf(i));
        world.step();
        world.lift(id);
        world.step();
    }
    void popAll() {
        for (int i = 0; i < board->total; ++i) popWithFinger(i);
    }
};

TEST_F(PopitBoard, SeveralFingersPopDifferentBubblesInOneFrameAndTheRefillStartsOnce) {
    build(6);
    for (int i = 0; i < 3; ++i) popWithFinger(i);
    // Three more fingers arrive in one frame and take the last three bubbles, so the refill must
    // start once although several presses end in that frame.
    for (int i = 3; i < 6; ++i) world.touch(10 + i, screenOf(i));
    world.step();
    EXPECT_EQ(board->count, 6);
    EXPECT_EQ(visible(), 0);
    EXPECT_EQ(world.logCount("Reset Blends"), 1u);
    EXPECT_EQ(pops(), 6u);
}

TEST_F(PopitBoard, TwoFingersOnOneBubblePopItOnce) {
    build(6);
    world.touch(1, screenOf(2));
    // The second finger is 3 pixels away, still on bubble 2, and must find it already popped by
    // the first.
    world.touch(2, screenOf(2) + Vec2(3, 3));
    world.step();
    EXPECT_EQ(board->count, 1);
    EXPECT_EQ(pops(), 1u);
}

TEST_F(PopitBoard, AFingerDraggedAcrossTheBoardPopsEveryBubbleItPasses) {
    build(10);
    world.touch(1, screenOf(0));
    world.step();
    for (int i = 1; i < 10; ++i) {
        world.moveTouch(1, screenOf(i));
        world.step();
    }
    EXPECT_EQ(world.logCount("Reset Blends"), 1u);
    EXPECT_EQ(pops(), 10u);
}

TEST_F(PopitBoard, NoTouchMeansNothingEvenWithTheMouseHeld) {
    build(6);
    world.input().pointerDown(screenOf(0)); // the held mouse button is not a touch here
    world.step(3);
    EXPECT_EQ(board->count, 0);
}

TEST_F(PopitBoard, ThirtyBubblesRefillInFivePopsOverAboutOneSecond) {
    build(30);
    popAll();
    // The last press acted in the first of its two frames, so its time is one frame back.
    const double lastPop = world.time().time - world.frameSeconds();
    world.system<AudioSystem>().clearPlayed();
    // Nothing for half a second, then bursts: 5 bubbles, a pop, 0.1 s later the next run.
    world.stepUntil([&] { return visible() > 0; });
    EXPECT_NEAR(world.time().time - lastPop, 0.5, 0.02);
    EXPECT_EQ(visible(), 5);
    EXPECT_EQ(pops(), 1u);
    // The expected numbers fit 5, 11, 17, 23 and 29 bubbles shown with a pop each from 0.5 s to
    // 0.9 s, and the last bubble at 1.0 s without one.
    world.stepSeconds(0.1);
    EXPECT_EQ(visible(), 11);
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Reset"); }));
    EXPECT_NEAR(world.time().time - lastPop, 1.0, 0.04);
    EXPECT_EQ(pops(), 5u);
    EXPECT_EQ(visible(), 30);
    EXPECT_EQ(board->count, 0);
}

TEST_F(PopitBoard, AFingerOnAReappearedBubbleWaitsForTheRefillToEnd) {
    build(12);
    popAll();
    ASSERT_TRUE(world.stepUntil([&] { return visible() > 0; }));
    // The refill order is not assumed to follow the index, so the first bubble that is back is
    // searched for.
    int held = 0;
    while (!board->PopitsParent->child(held)->gameObject().activeSelf()) ++held;
    world.touch(7, screenOf(held));
    while (!world.logged("Reset")) {
        world.step();
        // Ends the test after ten seconds of world time if the refill does not finish, instead of
        // looping on.
        ASSERT_LT(world.time().time, 10.0);
        // The step that logs the end also brings the count to 0, so the checks for a running
        // refill must be skipped in it.
        if (world.logged("Reset")) break;
        EXPECT_TRUE(board->PopitsParent->child(held)->gameObject().activeSelf());
        EXPECT_EQ(board->count, 12) << "presses are refused until the refill ends";
    }
    EXPECT_EQ(board->count, 0);
    world.step();
    EXPECT_FALSE(board->PopitsParent->child(held)->gameObject().activeSelf()) << "pops at the next frame after the refill";
    EXPECT_EQ(board->count, 1);
}

TEST_F(PopitBoard, FiveToNineBubblesAnnounceEachOneATenthOfASecondApart) {
    build(7);
    popAll();
    world.system<AudioSystem>().clearPlayed();
    // Waits for a sound or a bubble, because on a board of this size the pop comes 0.1 s before
    // the bubble it announces.
    world.stepUntil([&] { return visible() > 0 || pops() > 0; });
    EXPECT_EQ(visible(), 0) << "the first bubble is announced before it shows";
    EXPECT_EQ(pops(), 1u);
    world.stepSeconds(0.1);
    EXPECT_EQ(visible(), 1);
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Reset"); }));
    EXPECT_EQ(pops(), 7u);
    EXPECT_EQ(visible(), 7);
}

TEST_F(PopitBoard, FewerThanFiveBubblesComeBackAtOnceAndSilently) {
    build(4);
    popAll();
    world.system<AudioSystem>().clearPlayed();
    world.stepUntil([&] { return visible() > 0; });
    EXPECT_EQ(visible(), 4);
    EXPECT_EQ(pops(), 0u);
    EXPECT_TRUE(world.logged("Reset"));
}

TEST_F(PopitBoard, DeactivatingAndReactivatingShowsEveryBubbleAndCountsFromZero) {
    build(6);
    popWithFinger(0);
    popWithFinger(1);
    board->gameObject().setActive(false);
    // No frame passes between the two calls, so the reset has to happen in the switching itself.
    board->gameObject().setActive(true);
    EXPECT_EQ(board->count, 0);
    EXPECT_EQ(visible(), 6);
    // Mid-refill too: the refill stops, the board comes back full.
    popAll();
    // The refill waits 0.5 s, so at 0.6 s it is under way. The 2 s after reactivation are longer
    // than the rest of a six-bubble refill, so one that went on would have logged its end.
    world.stepSeconds(0.6);
    board->gameObject().setActive(false);
    board->gameObject().setActive(true);
    world.stepSeconds(2);
    EXPECT_EQ(visible(), 6);
    EXPECT_FALSE(world.logged("Reset"));
    EXPECT_EQ(board->count, 0);
}

TEST_F(PopitBoard, HapticsAndSoundSwitchesOnlySilenceTheBoard) {
    build(6);
    UI_SettingController::IsHapticOnn = false;
    popWithFinger(0);
    EXPECT_TRUE(world.pulses().empty());
    EXPECT_EQ(pops(), 1u);
    UI_SettingController::IsHapticOnn = true;
    UI_SettingController::IsSoundOnn = false;
    popWithFinger(1);
    // The one pulse comes from this second press, and the pop count stays at 1 from the first:
    // each switch mutes its own channel.
    EXPECT_EQ(world.pulses().size(), 1u);
    EXPECT_EQ(world.pulses().back().type, HapticType::Selection);
    EXPECT_FALSE(world.pulses().back().fallbackToVibration);
    EXPECT_EQ(pops(), 1u);
    for (int i = 2; i < 6; ++i) popWithFinger(i);
    // With the sound off the refill still runs to its end and brings all six bubbles back.
    ASSERT_TRUE(world.stepUntil([&] { return world.logged("Reset"); }));
    EXPECT_EQ(visible(), 6);
}

TEST(MobileCase2DPopit, ShowsExactlyOneDesignAndAnEmptyListDoesNothing) {
    TestWorld world;
    std::vector<Ref<GameObject>> designs;
    for (const char* name : {"A", "B", "C"}) {
        // Designs start hidden, so the one active at the end was switched on by the component.
        // Which one it is stays open, since the test counts and does not compare.
        auto& d = world.createObject(name);
        d.setActive(false);
        designs.emplace_back(d);
    }
    world.createObject("Case").addComponent<MobileCase2DPopit>().mobileCase2dObjectArr = designs;
    world.createObject("Empty").addComponent<MobileCase2DPopit>();
    world.step();
    EXPECT_EQ(std::count_if(designs.begin(), designs.end(), [](const Ref<GameObject>& d) { return d->activeSelf(); }), 1);
    EXPECT_TRUE(world.logged("MobileCase2DPopit has no board designs to choose from"));
}

} // namespace
