/*
 * Exercises SoundManager_vesk, whose PlayAudio is a one-shot over the main voice, while playback
 * by index or at random uses the main voice itself. Stopping also disables the audio source, and
 * PlayAudio enables it again, so the tests follow that state as well as the list of started
 * sounds. Random playback draws from popoPitClipslist, a list separate from the named clips.
 */
#include "sound/SoundManager_vesk.h"

#include <gtest/gtest.h>
#include <map>

#include "shell/UI_SettingController.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

using soundtest::Played;
using soundtest::takePlayed;

class SoundManagerVeskTest : public ::testing::Test {
protected:
    cb::TestWorld world;
    SoundManager_vesk& library =
        soundtest::addLibrary<SoundManager_vesk>(world, "Sounds", soundtest::entries({"click", "click2", "boing"}));
    cb::AudioSource& source = *library.aSource;

    // Leaves out PlayAudio, since that call would switch a stopped source back on. Index 1 is
    // "click2", and the random call has nothing to draw until a test fills popoPitClipslist.
    void playEveryWay() {
        library.PlayOneShot("click", 1.0f);
        library.PlayIndexWiseAudio(1);
        library.PlayRandomAudio();
    }
};

TEST_F(SoundManagerVeskTest, PlayAudioIsAnOverlappingOneShotThatKeepsTheMainVoiceAndStoresTheLoopFlag) {
    library.PlayIndexWiseAudio(2);
    // Six frames are 0.1 s, the position the main voice must still have after the one-shot.
    world.step(6);
    library.PlayAudio("click", true);
    EXPECT_EQ(source.clip()->name, "boing") << "the main voice's clip is not changed";
    EXPECT_NEAR(source.time(), 0.1, 1e-3);
    EXPECT_TRUE(source.loop());
    EXPECT_EQ(takePlayed(world), (Played{"boing", "+click"}));
}

TEST_F(SoundManagerVeskTest, RandomPlaybackDrawsEveryClipOfTheListTheLastOneIncluded) {
    library.popoPitClipslist = {soundtest::clip("a"), soundtest::clip("b"), soundtest::clip("c")};
    std::map<std::string, int> counts;
    // Three clips share 600 draws, about 200 each, so 140 leaves room for chance.
    for (int i = 0; i < 600; ++i) {
        library.PlayRandomAudio();
        for (const std::string& p : takePlayed(world)) ++counts[p];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, n] : counts) EXPECT_GT(n, 140) << name << " is drawn about a third of the time";

    library.popoPitClipslist = {soundtest::clip("only")};
    library.PlayRandomAudio();
    EXPECT_EQ(takePlayed(world), (Played{"only"}));
    library.popoPitClipslist.clear();
    library.PlayRandomAudio();
    EXPECT_TRUE(takePlayed(world).empty());
}

TEST_F(SoundManagerVeskTest, StopAudioSilencesEveryPlaybackUntilPlayAudioSwitchesTheSourceBackOn) {
    // One clip makes the random draw predictable.
    library.popoPitClipslist = {soundtest::clip("a")};
    library.PlayIndexWiseAudio(0);
    library.StopAudio();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.enabled());
    // Drops the record of the playback started before the stop.
    takePlayed(world);

    playEveryWay();
    EXPECT_TRUE(takePlayed(world).empty());

    library.PlayAudio("boing", false);
    EXPECT_TRUE(source.enabled());
    playEveryWay();
    EXPECT_EQ(takePlayed(world), (Played{"+boing", "+click", "click2", "a"}));
}

TEST_F(SoundManagerVeskTest, SoundSwitchOffLeavesEvenAStoppedSourceAsItIs) {
    library.StopAudio();
    UI_SettingController::IsSoundOnn = false;
    library.PlayAudio("click", true);
    EXPECT_FALSE(source.enabled());
    EXPECT_FALSE(source.loop());
    UI_SettingController::IsSoundOnn = true;
    // Enables the source again, so the silence of the later calls can only come from the switch.
    library.PlayAudio("click", false);
    UI_SettingController::IsSoundOnn = false;
    playEveryWay();
    EXPECT_EQ(takePlayed(world), (Played{"+click"}));
}

TEST_F(SoundManagerVeskTest, IndexOutsideTheClipsIsReportedAndPlaysNothing) {
    // Valid indices are 0 to 2, so 3 is the first one past the end.
    for (int index : {-1, 3, 1000}) library.PlayIndexWiseAudio(index);
    EXPECT_TRUE(takePlayed(world).empty());
    EXPECT_EQ(world.logCount("SoundManager_vesk: clip index -1 is outside the 3 clips"), 1u);
    EXPECT_EQ(world.logCount("SoundManager_vesk: clip index 3 is outside the 3 clips"), 1u);
    library.clips[1].clip = nullptr;
    library.PlayIndexWiseAudio(1);
    EXPECT_TRUE(takePlayed(world).empty()) << "an entry without a clip is silent";
}

} // namespace
