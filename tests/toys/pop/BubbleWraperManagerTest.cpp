/*
 * Drives a sheet of bubbles with simulated finger input and checks what bursts, what is counted
 * and when the sheet refills. build() creates the camera, the sound library and the sheet and runs
 * one frame, so it comes before the other fixture helpers, whose pointers are null until then. The
 * finger helpers queue input that the next world.step() delivers; the tests then read sprite
 * names, collider states and two counters. counterclear rises in the frame of the touch, while
 * hitcounter follows when the burst animation ends.
 */
#include "toys/pop/BubbleWraperManager.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/ui.h"

#include "shell/UI_SettingController.h"
#include "sound/SoundManager_vesk.h"
#include "tests/toys/pop/PopToyFixture.h"

using namespace cb;
using namespace cb::testing;

namespace {

SpritePtr look(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

// A row of bubbles named "Bolla" on z = 0, three burst frames, two intact looks, the
// counter text, and the second library whose clips 0 and 1 last `clipSeconds`.
class BubbleSheet : public ::testing::Test {
protected:
    TestWorld world;
    Camera* camera = nullptr;
    BubbleWraperManager* manager = nullptr;
    ui::Text* counter = nullptr;
    std::vector<GameObject*> bubbles;
    const std::vector<SpritePtr> burst{look("burst0"), look("burst1"), look("burst2")};
    const std::vector<SpritePtr> intact{look("intactA"), look("intactB")};

    void build(int count, double clipSeconds = 0.01, int burstFrames = 3) {
        camera = &addTestCamera(world, true, 6.0f);
        addTestLibrary<SoundManager_vesk>(world, {"burst", "refill"}, clipSeconds);
        world.buildScope([&] {
            GameObject& canvas = ui::UiFactory::canvas(world, "Canvas").gameObject();
            counter = &ui::UiFactory::text("Counter", canvas, "0", 40);
            manager = &world.createObject("BubbleWraperManager").addComponent<BubbleWraperManager>();
            // burstFrames must lie between 0 and 3, because the copied range starts at the first
            // of three burst looks; 0 leaves the flip-book empty.
            manager->bubblePopAnimatedSprites.assign(burst.begin(), burst.begin() + burstFrames);
            manager->bubblePopAnimatedHealtySprites = intact;
            manager->hitcounterText = *counter;
            for (int i = 0; i < count; ++i) {
                GameObject& bubble = world.createObject("Bolla");
                bubble.transform().setPosition(at(i));
                SpriteRenderer& renderer = bubble.addComponent<SpriteRenderer>();
                renderer.sprite = intact[0];
                bubble.addComponent<CircleCollider2D>().setRadius(0.45f);
                // The sheet's list and the fixture's own list grow together, so index i means the
                // same bubble in both.
                manager->bubbleSprArr.emplace_back(renderer);
                bubbles.push_back(&bubble);
            }
        });
        world.step();
    }

    // Centres are one unit apart from x = -3, so bubble 5 sits at x = 2. With a radius of 0.45
    // neighbours leave a gap of 0.1, and a finger on one centre touches no other bubble.
    static Vec3 at(int i) { return {float(i) * 1.0f - 3.0f, 0, 0}; }
    Vec2 screen(int i) const { return screenOf(*camera, at(i)); }
    std::string shown(int i) const { return bubbles[size_t(i)]->getComponent<SpriteRenderer>()->sprite->name; }
    bool hittable(int i) const { return bubbles[size_t(i)]->getComponent<CircleCollider2D>()->enabled(); }
    size_t mainVoicePlays(const std::string& clip) {
        const auto& played = world.system<AudioSystem>().played();
        return size_t(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }

    // One finger, as the app reports a held mouse: a touch and the primary pointer together.
    void down(int i) {
        world.touch(1, screen(i));
        world.input().pointerDown(screen(i));
    }
    void moveTo(int i) {
        world.moveTouch(1, screen(i));
        world.input().pointerMove(screen(i));
    }
    void up() {
        world.lift(1);
        world.input().pointerUp(Vec2(0));
    }
    // The finger goes down on bubble `first`, slides one bubble per frame to `last`, stays.
    void drag(int first, int last) {
        down(first);
        world.step();
        // drag(0, 3) takes four frames and touches bubbles 0, 1, 2 and 3. The finger is still down
        // at the end, so a test that needs the release calls up() itself.
        for (int i = first + 1; i <= last; ++i) {
            moveTo(i);
            world.step();
        }
    }
};

TEST_F(BubbleSheet, ADraggedFingerBurstsEveryBubbleItCrossesAndEachCountsOnce) {
    build(6);
    drag(0, 3);
    world.step(3); // the finger rests on bubble 3 while the flip-books run
    // Bubble 2 lost its collider when it burst, so the second pass hits nothing and both counters
    // stay at 4 instead of reaching 5.
    moveTo(2);     // and slides back over a burst one
    world.step(10);
    EXPECT_EQ(manager->counterclear, 4);
    EXPECT_EQ(manager->hitcounter, 4);
    EXPECT_EQ(counter->text, "4");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown(i), "burst2") << "keeps the last burst frame";
        EXPECT_FALSE(hittable(i));
    }
    EXPECT_EQ(shown(4), "intactA");
}

TEST_F(BubbleSheet, TheFlipBookShowsAFrameEveryFiftiethOfASecondAndCountsAtTheLast) {
    build(3);
    // With frames of 0.02 s one step is one flip-book frame: touch at 0, burst0 at 0.02, burst1 at
    // 0.04, burst2 and the count at 0.06. The collider goes off at the touch, before the look
    // changes.
    world.setFrameSeconds(0.02);
    down(1);
    world.step();
    EXPECT_EQ(shown(1), "intactA");
    EXPECT_FALSE(hittable(1));
    for (const char* frame : {"burst0", "burst1"}) {
        world.step();
        EXPECT_EQ(shown(1), frame);
        EXPECT_EQ(manager->hitcounter, 0);
    }
    world.step();
    EXPECT_EQ(shown(1), "burst2");
    EXPECT_EQ(manager->hitcounter, 1);
}

TEST_F(BubbleSheet, AnEmptyFlipBookCountsInTheFrameOfTheTouch) {
    build(3, 0.01, 0);
    down(0);
    world.step();
    EXPECT_EQ(manager->hitcounter, 1);
    EXPECT_EQ(counter->text, "1");
}

TEST_F(BubbleSheet, TheRefillWaitsForTheReleaseAfterTheLastBurstAndRipplesInOrder) {
    build(4);
    drag(0, 3);
    world.step(30);
    EXPECT_EQ(shown(0), "burst2") << "nothing while the finger stays down";
    up();
    world.setFrameSeconds(0.02);
    world.step(); // the release frame starts the refill
    EXPECT_EQ(manager->counterclear, 0);
    // Bubble i is back by step i + 1 after the release frame while the next one is still burst,
    // which shows both the order and the 0.02 s pace.
    for (int i = 0; i < 4; ++i) {
        world.step();
        EXPECT_TRUE(hittable(i)) << i;
        // Searching from position 0 alone makes this a prefix test, so either intact look passes.
        EXPECT_NE(shown(i).rfind("intact", 0), std::string::npos) << i;
        if (i + 1 < 4) {
            EXPECT_FALSE(hittable(i + 1)) << "one bubble per fiftieth of a second";
        }
    }
}

TEST_F(BubbleSheet, AReleaseBeforeTheSheetIsEmptyRefillsNothing) {
    build(4);
    drag(0, 2);
    up();
    world.step(20);
    EXPECT_FALSE(hittable(0));
    EXPECT_EQ(manager->counterclear, 3);
}

TEST_F(BubbleSheet, BurstsWhileTheLibraryStillPlaysAreSilent) {
    // The first burst starts the clip and the next five arrive while it plays, so one play is
    // recorded for six bursts.
    build(6, 0.5); // clips longer than the whole drag
    drag(0, 5);
    world.step(10);
    EXPECT_EQ(mainVoicePlays("burst"), 1u);
    EXPECT_EQ(manager->hitcounter, 6) << "silent bursts still burst and count";
}

// The last bubble burst and the finger lifted at once: the refill reaches bubble 0 before
// bubble 5's flip-book is over, and bubble 0 again before its own. Each comes back intact,
// stays intact, and every burst is counted once.
TEST_F(BubbleSheet, ARefillRestoringABubbleMidBurstStopsItsFlipBookAndStillCountsIt) {
    build(2, 0.01, 3);
    // Half a flip-book frame per step lets the refill overtake the bursts. Bubble 1 is touched at
    // 0 s and bubble 0 at 0.01 s, so their flip-books would end at 0.06 s and 0.07 s, but the
    // release comes at 0.02 s and the refill reaches bubble 0 by about 0.04 s.
    world.setFrameSeconds(0.01);
    down(1);
    world.step();
    moveTo(0);
    world.step();
    up();
    world.step(); // release: the refill starts; bubble 0's flip-book has one frame to go
    // These 0.1 s outlast both flip-books, so one left running would have put burst2 back on a
    // restored bubble by now.
    world.step(10);
    EXPECT_EQ(shown(0).rfind("intact", 0), 0u) << shown(0);
    EXPECT_EQ(shown(1).rfind("intact", 0), 0u) << shown(1);
    EXPECT_TRUE(hittable(0));
    EXPECT_EQ(manager->hitcounter, 2);
    EXPECT_EQ(counter->text, "2");
}

TEST_F(BubbleSheet, OnlyTheExactNameBurstsAndThePulseNeedsTheSettingsOverlay) {
    build(3);
    bubbles[0]->setName("bolla");
    down(0);
    world.step();
    EXPECT_TRUE(hittable(0));
    EXPECT_EQ(manager->counterclear, 0);
    // The same finger slides on without lifting, so a press that began on a non-matching object
    // does not keep it from bursting the next bubble.
    moveTo(1);
    world.step();
    EXPECT_EQ(manager->counterclear, 1);
    EXPECT_TRUE(world.pulses().empty()) << "no settings overlay in this scene";
}

TEST(BubbleWraperManager, WithoutBubblesLooksOrALibraryItSaysSoAndNeverReadsPast) {
    TestWorld world;
    Camera& camera = addTestCamera(world);
    GameObject& stray = world.createObject("Bolla");
    stray.addComponent<SpriteRenderer>();
    stray.addComponent<CircleCollider2D>().setRadius(1.0f);
    BubbleWraperManager& manager = world.createObject("Sheet").addComponent<BubbleWraperManager>();
    // One list entry equals the single burst to come, so the release can start a refill, and that
    // refill meets an entry with no renderer behind it.
    manager.bubbleSprArr.emplace_back(); // an empty entry
    world.step();
    EXPECT_TRUE(world.logged("BubbleWraperManager on \"Sheet\" has no intact bubble looks"));
    world.touch(1, screenOf(camera, Vec3(0)));
    world.input().pointerDown(screenOf(camera, Vec3(0)));
    world.step();
    world.lift(1);
    world.input().pointerUp(Vec2(0));
    world.step(5);
    EXPECT_EQ(manager.hitcounter, 1);
    EXPECT_FALSE(stray.getComponent<CircleCollider2D>()->enabled()) << "not on the sheet's list: stays burst";
}

} // namespace
