/*
 * Plays named clips through the two sound libraries and checks which clip object each library then
 * holds. With ClipTakes on a library's object, successive plays swap in takes that keep the clip's
 * name and frame count but differ in sample rate. A library without the component keeps its one
 * recording, and an absent name plays nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/toys/buttons/ButtonTestSupport.h"
#include "toys/buttons/ClipTakes.h"
#include "toys/buttons/PressSounds.h"

using namespace cb;

namespace {

TEST(ClipTakes, RepeatedPlaysUseDifferentTakesOfTheSameNamedClip) {
    buttontest::ButtonWorld scene;
    SoundManager_vesk& library = *SoundManager_vesk::Instance;
    ClipTakes& takes = library.gameObject().addComponent<ClipTakes>();
    const AudioClipPtr recording = library.GetClip("click")->clip;
    std::set<int> rates;
    AudioClipPtr previous;
    // Forty plays have to bring up each take, because the set of rates must reach takesPerClip; a
    // larger takesPerClip may need more plays.
    for (int i = 0; i < 40; ++i) {
        playOnSecondLibrary("click");
        const AudioClipPtr now = library.GetClip("click")->clip;
        EXPECT_NE(now, previous) << "never the same take twice running";
        EXPECT_EQ(now->name, "click");
        EXPECT_EQ(now->frames(), recording->frames());
        rates.insert(now->sampleRate);
        previous = now;
    }
    EXPECT_EQ(rates.size(), size_t(takes.takesPerClip));
    // The bounds are 48000 scaled by one minus and one plus pitchSpread; the extra 1 absorbs
    // rounding to whole rates.
    EXPECT_GE(*rates.begin(), int(48000 * (1 - takes.pitchSpread)) - 1);
    EXPECT_LE(*rates.rbegin(), int(48000 * (1 + takes.pitchSpread)) + 1);
    EXPECT_EQ(scene.played().size(), 40u);
}

TEST(ClipTakes, LibrariesWithoutTakesAndAbsentNamesPlayAsBefore) {
    buttontest::ButtonWorld scene;
    const AudioClipPtr recording = SoundManager::Instance->GetClip("switch")->clip;
    playOnMainLibrary("switch");
    EXPECT_EQ(SoundManager::Instance->GetClip("switch")->clip, recording);
    SoundManager::Instance->gameObject().addComponent<ClipTakes>();
    playOnMainLibrary("nothing");
    playOneShotOnMainLibrary("nothing", 1.0f);
    EXPECT_EQ(scene.played(), (soundtest::Played{"switch"}));
}

} // namespace
