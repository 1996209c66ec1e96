/*
 * Checks the clips a SoundKit hands out by name, both as data (level, length, rest at the ends,
 * pitch, loop seam) and as a cache that makes a clip on request and then keeps it. Tests of the
 * sound itself mostly read the shared kit, so a clip made for one test is reused by the next.
 * Tests of the making build a kit of their own, since only a fresh one starts with nothing made.
 * Samples are interleaved by channel, which the index arithmetic relies on.
 */
#include "assets/sounds/SoundKit.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace cb {
namespace {

// Every name a toy or menu asks the kit for.
const std::vector<std::string> kRequiredNames{
    "pop",          "switch",     "button",   "shake",     "spinner",     "ping",          "Applause",
    "bilballshoot", "woodhit",    "click",    "click2",    "boing",       "hammernailhit", "hammerwoodhit",
    "spawndiamond", "hitdiamond", "sanddrag", "watercome", "durtcleaner", "pencilsound",   "Chalk",
    "dip",          "dipPaint",   "tick",     "knock",     "coin",        "applause",      "level-complete",
    "item-found",   "music",        "presshiss",
};

// Peak is the largest absolute sample, so a negative swing counts like a positive one; rms and
// mean run over the samples of both channels together.
struct Level {
    float peak = 0.0f;
    double rms = 0.0;
    double mean = 0.0;
};

// Sums in double, because a 16 s stereo loop at 48000 Hz has 1,536,000 samples and a float total
// would lose precision. The clip must not be empty: both divisions are by its sample count.
Level levelOf(const AudioClip& clip) {
    Level level;
    double squares = 0.0;
    double sum = 0.0;
    for (float s : clip.samples) {
        level.peak = std::max(level.peak, std::abs(s));
        squares += double(s) * s;
        sum += s;
    }
    level.rms = std::sqrt(squares / double(clip.samples.size()));
    level.mean = sum / double(clip.samples.size());
    return level;
}

TEST(SoundKit, HoldsEveryRequiredNameAsAPlayableLevelledClip) {
    const SoundKit& kit = SoundKit::shared();
    for (const std::string& name : kRequiredNames) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = kit.clip(name);
        // Ends the whole test, not just this name, because the lines below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->sampleRate, 48000);
        EXPECT_TRUE(clip->channels == 1 || clip->channels == 2);
        // Whole frames only: a stereo clip with an odd sample count would end on one channel
        // without the other.
        EXPECT_EQ(clip->samples.size() % size_t(clip->channels), 0u);

        const Level level = levelOf(*clip);
        EXPECT_GE(level.peak, 0.3f) << "too quiet";
        EXPECT_LE(level.peak, 0.9f) << "no headroom";
        EXPECT_GT(level.rms, 0.02) << "silent for most of its length";
        EXPECT_LT(std::abs(level.mean), 0.002) << "DC offset";
        for (float s : clip->samples) ASSERT_TRUE(std::isfinite(s));
        const auto names = kit.names();
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1);
    }
}

// Clips are made on demand from a list of names: each recipe must make the clip it is listed as.
TEST(SoundKit, EveryListedNameGivesTheClipOfThatName) {
    const SoundKit kit;
    const std::vector<std::string> names = kit.names();
    EXPECT_GE(names.size(), kRequiredNames.size());
    for (const std::string& name : names) {
        const AudioClipPtr clip = kit.clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        // Compares pointers, not samples: a second request must return the same object.
        EXPECT_EQ(kit.clip(name), clip) << "made once, then kept";
    }
    EXPECT_EQ(kit.clip("no such sound"), nullptr);
}

TEST(SoundKit, EffectsAreShortAndStartAndEndAtRest) {
    const SoundKit& kit = SoundKit::shared();
    for (const std::string& name : kit.names()) {
        // The loop is longer than 2.5 s and is judged by its seam instead, in its own test.
        if (name == "music") continue;
        SCOPED_TRACE(name);
        const AudioClipPtr clip = kit.clip(name);
        EXPECT_GE(clip->length(), 0.03);
        EXPECT_LE(clip->length(), 2.5);
        // No click at either end.
        for (int c = 0; c < clip->channels; ++c) {
            EXPECT_LT(std::abs(clip->samples[size_t(c)]), 0.01f);
            // Channel c of the last frame: with 10 stereo samples these are indices 8 and 9.
            EXPECT_LT(std::abs(clip->samples[clip->samples.size() - size_t(clip->channels) + size_t(c)]), 0.01f);
        }
    }
}

TEST(SoundKit, NoTwoNamesShareASound) {
    const SoundKit& kit = SoundKit::shared();
    const auto names = kit.names();
    for (size_t a = 0; a < names.size(); ++a) {
        for (size_t b = a + 1; b < names.size(); ++b) {
            // Vectors of different lengths compare unequal at once, so only clips of equal length
            // are read through.
            EXPECT_NE(kit.clip(names[a])->samples, kit.clip(names[b])->samples) << names[a] << " " << names[b];
        }
    }
}

TEST(SoundKit, LookupIsExactAndUnknownNamesGiveNothing) {
    const SoundKit& kit = SoundKit::shared();
    for (const char* name : {"", "Pop", "pop ", "chalk", "unknown"}) EXPECT_EQ(kit.clip(name), nullptr) << name;
    EXPECT_NE(kit.clip("Applause"), kit.clip("applause"));
}

// A silicone bubble popping: a low-mid thump that is almost over within 60 ms.
TEST(SoundKit, PopIsAShortLowThump) {
    // The returned pointer is a temporary; the reference outlives it because the shared kit keeps
    // its clips.
    const AudioClip& pop = *SoundKit::shared().clip("pop");
    ASSERT_EQ(pop.channels, 1);
    const size_t early = size_t(0.06 * pop.sampleRate);
    double earlyEnergy = 0.0;
    double energy = 0.0;
    for (size_t i = 0; i < pop.samples.size(); ++i) {
        const double e = double(pop.samples[i]) * pop.samples[i];
        energy += e;
        if (i < early) earlyEnergy += e;
    }
    EXPECT_GT(earlyEnergy / energy, 0.95);

    const auto loudest = std::max_element(pop.samples.begin(), pop.samples.end(),
                                          [](float a, float b) { return std::abs(a) < std::abs(b); });
    // 0.01 s is 480 samples at 48000 Hz, and with one channel a sample index is also a frame
    // index.
    EXPECT_LT(double(loudest - pop.samples.begin()) / pop.sampleRate, 0.01);

    // Crossings of the body, after the click: a pitch in the low mids.
    const size_t from = size_t(0.005 * pop.sampleRate);
    const size_t to = size_t(0.045 * pop.sampleRate);
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += (pop.samples[i - 1] < 0.0f) != (pop.samples[i] < 0.0f);
    // A cycle crosses zero twice. Over this 0.04 s window one crossing adds 12.5 Hz, so 7
    // crossings (87.5 Hz) to 47 (587.5 Hz) pass.
    const double hz = crossings / 2.0 / (double(to - from) / pop.sampleRate);
    EXPECT_GT(hz, 80.0);
    EXPECT_LT(hz, 600.0);
}

TEST(SoundKit, MusicIsAStereoLoopWithoutASeam) {
    const AudioClip& music = *SoundKit::shared().clip("music");
    ASSERT_EQ(music.channels, 2);
    EXPECT_GE(music.length(), 4.0);
    EXPECT_LE(music.length(), 16.0);
    for (size_t c = 0; c < 2; ++c) {
        float largestStep = 0.0f;
        for (size_t i = 2 + c; i < music.samples.size(); i += 2) {
            largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 2]));
        }
        // The step from the last frame back to the first, as heard when the loop repeats. It may
        // be as large as the largest step inside the loop, but no larger.
        const float seam = std::abs(music.samples[c] - music.samples[music.samples.size() - 2 + c]);
        EXPECT_LE(seam, largestStep) << "channel " << c;
    }
}

TEST(SoundKit, IsTheSameOnEveryRun) {
    const SoundKit fresh;
    for (const char* name : {"pop", "sanddrag", "Applause", "music"}) {
        // Compares samples, since the two kits hold separate objects. Any seed taken from the
        // clock or from the order of making would show here.
        EXPECT_EQ(fresh.clip(name)->samples, SoundKit::shared().clip(name)->samples) << name;
    }
}

TEST(SoundKit, AClipMadeAheadOnAWorkerIsTheOneEveryCallerGets) {
    const SoundKit kit; // fresh: nothing made yet
    EXPECT_EQ(kit.clipIfMade("music"), nullptr) << "asking whether it is made makes nothing";
    kit.makeAhead("music");
    kit.makeAhead("music"); // under way already: no second worker
    kit.makeAhead("no such clip");
    AudioClipPtr fromOtherThread;
    std::thread other([&] { fromOtherThread = kit.clip("music"); });
    const AudioClipPtr here = kit.clip("music"); // waits for the worker rather than making it again
    // The other thread writes fromOtherThread, so it may be read only after this join.
    other.join();
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here, fromOtherThread);
    EXPECT_EQ(kit.clipIfMade("music"), here);
    EXPECT_EQ(here->samples, SoundKit::shared().clip("music")->samples);
    EXPECT_FALSE(kit.has("no such clip"));
    EXPECT_EQ(kit.clipIfMade("no such clip"), nullptr);
}

} // namespace
} // namespace cb
