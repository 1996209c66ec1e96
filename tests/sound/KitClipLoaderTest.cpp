// A clip made ahead on the kit's worker reaches its audio source once it is there: playing if
// the source plays on awake, kept for later if the source is switched off meanwhile. In a
// headless run it arrives in a fixed frame instead, whatever the worker's pace.
#include <gtest/gtest.h>

#include "assets/sounds/SoundKit.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/TestWorld.h"
#include "sound/KitClipLoader.h"

namespace {

cb::AudioSource& addLoopedSource(cb::World& world, const char* clipName) {
    cb::GameObject& object = world.createObject("Music");
    cb::AudioSource& source = object.addComponent<cb::AudioSource>();
    source.setLoop(true);
    source.setPlayOnAwake(true);
    object.addComponent<KitClipLoader>().clipName = clipName;
    return source;
}

// A world with a window (test worlds are headless): the frame the clip arrives in follows the worker.
struct WindowedWorld : cb::World {
    WindowedWorld() : cb::World({.seed = 1, .headless = false}) {}
    void step() { stepFrame(1.0 / 60.0); }
};

TEST(KitClipLoader, TheSourceGetsTheClipOnceTheKitHasItAndStartsIt) {
    WindowedWorld world;
    cb::AudioSource& source = addLoopedSource(world, "music");
    const cb::AudioClipPtr music = cb::SoundKit::shared().clip("music"); // waits for the worker
    world.step();
    EXPECT_EQ(source.clip(), music);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.getComponent<KitClipLoader>()->enabled()) << "done: it no longer runs every frame";
}

TEST(KitClipLoader, ASourceSwitchedOffMeanwhileKeepsTheClipSilentUntilItIsSwitchedOn) {
    WindowedWorld world;
    cb::AudioSource& source = addLoopedSource(world, "music");
    source.setEnabled(false);
    cb::SoundKit::shared().clip("music");
    world.step();
    EXPECT_NE(source.clip(), nullptr);
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST(KitClipLoader, ANameTheKitDoesNotHoldLeavesTheSourceAlone) {
    cb::TestWorld world;
    cb::AudioSource& source = addLoopedSource(world, "no such clip");
    world.step();
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.getComponent<KitClipLoader>()->enabled());
}

// However soon the worker is done (here before the start, or never by the hand-over time), a
// headless run hands the clip over in one and the same frame: the run is the same every time.
TEST(KitClipLoader, AHeadlessRunGetsTheClipInTheSameFrameHoweverFastTheWorkerIs) {
    for (const bool madeBefore : {true, false}) {
        SCOPED_TRACE(madeBefore ? "made before" : "made on the worker");
        cb::TestWorld world;
        if (madeBefore) cb::SoundKit::shared().clip("music");
        cb::AudioSource& source = addLoopedSource(world, madeBefore ? "music" : "bilballshoot");
        world.step(int(KitClipLoader::kHeadlessHandOverFrames)); // the start frame and as many more
        EXPECT_EQ(source.clip(), nullptr) << "not before its time";
        EXPECT_FALSE(source.isPlaying());
        world.step();
        EXPECT_NE(source.clip(), nullptr);
        EXPECT_TRUE(source.isPlaying());
    }
}

} // namespace
