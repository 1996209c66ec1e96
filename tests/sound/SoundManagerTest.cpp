/*
 * Checks SoundManager in a test world, reading results from three places: the list of started
 * sounds, the state of the audio source and the recorded haptic pulses. The fixture builds a
 * library with three one-second silent clips. takePlayed both returns and clears the list, so each
 * check covers only what started since the previous one. A plain name in that list is a main-voice
 * playback and a leading '+' marks a one-shot. Tests that need the sound or haptics switch set the
 * static flags in UI_SettingController themselves.
 */
#include "sound/SoundManager.h"

#include <gtest/gtest.h>
#include <set>

#include "platform/haptics.h"

#include "shell/UI_SettingController.h"
#include "sound/SoundVariation.h"
#include "tests/sound/SoundTestSupport.h"

namespace {

using soundtest::Played;
using soundtest::takePlayed;

class SoundManagerTest : public ::testing::Test {
protected:
    cb::TestWorld world;
    SoundManager& library =
        soundtest::addLibrary<SoundManager>(world, "Sounds", soundtest::entries({"pop", "spinner", "woodhit"}));
    cb::AudioSource& source = *library.aSource;

    // Counts the matching pulses since the world began, because nothing here clears the record.
    // Callers take the count before a call and compare the difference.
    size_t softImpacts() const {
        size_t n = 0;
        for (const cb::HapticRequest& r : world.pulses())
            n += r == cb::HapticRequest{cb::HapticType::SoftImpact, false, false} ? 1 : 0;
        return n;
    }
};

TEST_F(SoundManagerTest, GetClipIsExactAndTakesTheFirstOfDuplicateNames) {
    library.clips = {{"pop", soundtest::clip("first pop")},
                     {"pop", soundtest::clip("second pop")},
                     {"Pop", soundtest::clip("capital")}};
    ASSERT_NE(library.GetClip("pop"), nullptr);
    EXPECT_EQ(library.GetClip("pop")->clip->name, "first pop");
    EXPECT_EQ(library.GetClip("Pop")->clip->name, "capital");
    // Neither a trailing space nor an empty name finds an entry: the result is null, not a nearest
    // match.
    EXPECT_EQ(library.GetClip("pop "), nullptr);
    EXPECT_EQ(library.GetClip(""), nullptr);

    library.PlayOneShot("pop", 1.0f);
    library.PlayAudio("pop", false, false);
    EXPECT_EQ(takePlayed(world), (Played{"+first pop", "first pop"}));
}

TEST_F(SoundManagerTest, PlayAudioRestartsTheMainVoiceWhilePlayOneShotOverlapsIt) {
    library.PlayAudio("spinner", true, false);
    // Lets the spinner advance, so that the near-zero time below proves a restart.
    world.step(10);
    library.PlayAudio("pop", false, false);
    EXPECT_EQ(source.clip()->name, "pop");
    EXPECT_FALSE(source.loop());
    EXPECT_NEAR(source.time(), 0.0, 1e-6) << "the main voice starts the new clip from its beginning";

    world.step(10);
    library.PlayOneShot("woodhit", 0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10.0 / 60.0, 1e-3) << "a one-shot leaves the main voice running";
    EXPECT_EQ(source.clip()->name, "woodhit") << "the one-shot's clip stays the current clip";
    // Must come before takePlayed, which empties the list that back() reads.
    EXPECT_FLOAT_EQ(world.system<cb::AudioSystem>().played().back().volumeScale, 0.5f);
    EXPECT_EQ(takePlayed(world), (Played{"spinner", "pop", "+woodhit"}));
}

TEST_F(SoundManagerTest, PlayAudioPulsesWhateverHappensToTheSound) {
    struct Case {
        const char* name;
        bool sound, haptics, vibration;
        Played played;
        size_t pulses;
    };
    const Case cases[] = {
        {"pop", true, true, true, {"pop"}, 1},  {"pop", false, true, true, {}, 1}, // sound off: the pulse alone
        {"missing", true, true, true, {}, 1},                                      // no entry: the pulse alone
        {"pop", true, false, true, {"pop"}, 0},                                    // haptics off
        {"pop", true, true, false, {"pop"}, 0},                                    // no vibration asked for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " sound " + std::to_string(c.sound) + " haptics " +
                     std::to_string(c.haptics));
        UI_SettingController::IsSoundOnn = c.sound;
        UI_SettingController::IsHapticOnn = c.haptics;
        // The pulse record grows across the cases, so each one is judged by its increase.
        const size_t before = softImpacts();
        library.PlayAudio(c.name, false, c.vibration);
        EXPECT_EQ(takePlayed(world), c.played);
        EXPECT_EQ(softImpacts() - before, c.pulses);
    }
}

TEST_F(SoundManagerTest, SoundSwitchOffStartsNothingAndStopsNothing) {
    library.PlayAudio("spinner", true, false);
    UI_SettingController::IsSoundOnn = false;
    library.PlayOneShot("pop", 1.0f);
    library.PlayAudio("woodhit", false, false);
    library.PlayRandomAudio();
    EXPECT_EQ(takePlayed(world), (Played{"spinner"}));
    // 120 frames are 2 s, twice the length of the clip, so only a looping voice can still be
    // playing.
    world.step(120);
    EXPECT_TRUE(library.IsPlaying()) << "the loop that was already playing goes on";
    EXPECT_EQ(source.clip()->name, "spinner");
}

TEST_F(SoundManagerTest, PlayRandomAudioDrawsEveryEntryAndIgnoresEmptyOnes) {
    // Makes four entries, one of them silent. 400 even draws give about 100 silent ones, well
    // above the limit of 50, and the chance of missing one of the three audible clips is
    // negligible.
    library.clips.push_back({"no clip", nullptr});
    std::set<std::string> heard;
    int silent = 0;
    for (int i = 0; i < 400; ++i) {
        library.PlayRandomAudio();
        const Played played = takePlayed(world);
        if (played.empty()) ++silent;
        for (const std::string& p : played) heard.insert(p);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"pop", "spinner", "woodhit"}));
    EXPECT_GT(silent, 50) << "the entry without a clip is drawn but plays nothing";

    // With no entries there is nothing to draw, and the call must return without playing.
    library.clips.clear();
    library.PlayRandomAudio();
    EXPECT_TRUE(takePlayed(world).empty());
}

TEST_F(SoundManagerTest, StopPauseVolumeAndIsPlayingActOnTheSource) {
    library.Volume(0.25f);
    EXPECT_FLOAT_EQ(source.volume(), 0.25f);
    EXPECT_FLOAT_EQ(library.Volume(), 0.25f);
    library.Volume(3.0f);
    EXPECT_FLOAT_EQ(library.Volume(), 1.0f);

    library.PlayAudio("spinner", true, false);
    EXPECT_TRUE(library.IsPlaying());
    library.PauseAudio();
    EXPECT_FALSE(library.IsPlaying());
    // Starts the paused source again, so that StopAudio is tested on a voice that is playing.
    library.PlayAudio("spinner", true, false);
    library.StopAudio();
    EXPECT_FALSE(library.IsPlaying());
}

TEST_F(SoundManagerTest, VariedOneShotsChangePitchAndLevelALittleEveryPress) {
    for (int i = 0; i < 40; ++i) library.PlayOneShotVaried("pop", 1.0f);
    library.PlayOneShotVaried("pop", 0.5f);
    std::set<float> pitches;
    const auto& played = world.system<cb::AudioSystem>().played();
    ASSERT_EQ(played.size(), 41u);
    for (size_t i = 0; i < played.size(); ++i) {
        // Calls 0 to 39 were made at level 1.0 and call 40 at 0.5. Pitch may move either way,
        // while the level only drops: it stays between asked * (1 - kLevelSpread) and asked, so a
        // varied sound is never louder than requested.
        const float asked = i < 40 ? 1.0f : 0.5f;
        EXPECT_EQ(played[i].clip, "pop");
        EXPECT_TRUE(played[i].oneShot);
        EXPECT_GE(played[i].pitch, 1.0f - SoundVariation::kPitchSpread);
        EXPECT_LE(played[i].pitch, 1.0f + SoundVariation::kPitchSpread);
        EXPECT_GE(played[i].volumeScale, asked * (1.0f - SoundVariation::kLevelSpread));
        EXPECT_LE(played[i].volumeScale, asked);
        pitches.insert(played[i].pitch);
    }
    EXPECT_GT(pitches.size(), 30u); // no two presses alike, in practice

    UI_SettingController::IsSoundOnn = false;
    library.PlayOneShotVaried("pop", 1.0f);
    EXPECT_EQ(played.size(), 41u);
}

} // namespace
