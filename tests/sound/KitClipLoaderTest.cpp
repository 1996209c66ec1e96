// A clip made ahead on the kit's worker reaches its audio source once it is there: playing if
// the source plays on awake, kept for later if the source is switched off meanwhile.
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

TEST(KitClipLoader, TheSourceGetsTheClipOnceTheKitHasItAndStartsIt) {
    cb::TestWorld world;
    cb::AudioSource& source = addLoopedSource(world, "music");
    const cb::AudioClipPtr music = cb::SoundKit::shared().clip("music"); // waits for the worker
    world.step();
    EXPECT_EQ(source.clip(), music);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.getComponent<KitClipLoader>()->enabled()) << "done: it no longer runs every frame";
}

TEST(KitClipLoader, ASourceSwitchedOffMeanwhileKeepsTheClipSilentUntilItIsSwitchedOn) {
    cb::TestWorld world;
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

} // namespace
