/*
 * Checks the mixer on its own, with sources as plain ids and clips made in code. Playback moves in
 * two ways: advance passes time without giving samples, and render fills an interleaved stereo
 * buffer. Constant clips turn expected levels into simple sums, while sine clips show pitch
 * through their zero crossings. Changes to a sounding voice are smoothed, so many tests render one
 * block, discard it and measure the next. The later tests cover limits, bad input and rendering on
 * a second thread.
 */
#include "platform/engine/audio/Mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/engine/base/Log.h"

namespace cb {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;

// The sample count is whole frames times channels. For 0.25 s at 22050 Hz in stereo, 5512.5 rounds
// to 5513 frames and so 11026 samples.
AudioClipPtr constantClip(float value, double seconds, int rate = 48000, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "constant";
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.assign(size_t(std::lround(seconds * rate)) * size_t(channels), value);
    return clip;
}

AudioClipPtr sineClip(double hz, double seconds, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sine";
    clip->sampleRate = rate;
    const size_t frames = size_t(std::lround(seconds * rate));
    for (size_t i = 0; i < frames; ++i) {
        // Peaks at 0.5, which leaves headroom so that clamping cannot distort the wave.
        clip->samples.push_back(float(0.5 * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate)));
    }
    return clip;
}

// Frame n lies at index 2n for the left channel and 2n + 1 for the right. Each call moves playback
// on by `frames`.
std::vector<float> renderFrames(Mixer& mixer, size_t frames) {
    std::vector<float> out(frames * Mixer::kChannels);
    mixer.render(out.data(), frames);
    return out;
}

float peak(const std::vector<float>& samples) {
    float p = 0.0f;
    for (float s : samples) p = std::max(p, std::abs(s));
    return p;
}

// Advances in frame-clock steps until the main voice stops; returns the time that passed.
double secondsUntilIdle(Mixer& mixer, int source, double limit) {
    double elapsed = 0.0;
    // The limit keeps a voice that never stops from hanging the test. The result counts whole
    // steps, so it can lie up to one step past the true end.
    while (mixer.isPlaying(source) && elapsed < limit) {
        mixer.advance(kFrameTime);
        elapsed += kFrameTime;
    }
    return elapsed;
}

struct ClipShape {
    int rate;
    int channels;
};

// Runs the same length check for several rates and channel counts, since time must follow the
// clip's frames rather than its raw sample count.
class MixerClipShapes : public ::testing::TestWithParam<ClipShape> {};

TEST_P(MixerClipShapes, IsPlayingEndsOnceTheClipLengthHasPassed) {
    Mixer mixer;
    const int source = mixer.openSource();
    const AudioClipPtr clip = constantClip(0.1f, 0.25, GetParam().rate, GetParam().channels);
    mixer.play(source, clip, false);
    EXPECT_TRUE(mixer.isPlaying(source));

    mixer.advance(0.24);
    EXPECT_TRUE(mixer.isPlaying(source));
    EXPECT_NEAR(mixer.time(source), 0.24, 1e-3);

    // Uses the clip's real length, because rounding to whole frames can make it slightly longer
    // than 0.25 s. This stops 1 ms before the end.
    mixer.advance(clip->length() - 0.24 - 1e-3);
    EXPECT_TRUE(mixer.isPlaying(source));
    mixer.advance(1e-3 + 1.0 / Mixer::kSampleRate); // within one output frame of the length
    EXPECT_FALSE(mixer.isPlaying(source));
}

// The rates lie at, below and above 48000 Hz, so the clip is read one to one, stretched and
// shortened.
INSTANTIATE_TEST_SUITE_P(Rates, MixerClipShapes,
                         ::testing::Values(ClipShape{48000, 1}, ClipShape{48000, 2}, ClipShape{44100, 1},
                                           ClipShape{22050, 2}, ClipShape{96000, 1}));

TEST(Mixer, FrameClockStepsEndPlaybackInTheFrameThatReachesTheLength) {
    Mixer mixer;
    const int source = mixer.openSource();
    // A seventh step would bring the result to about 0.117, far outside the tolerance.
    mixer.play(source, constantClip(0.1f, 0.1), false);
    // Six frames of 1/60 s make exactly 0.1 s, despite rounding in the sum.
    EXPECT_NEAR(secondsUntilIdle(mixer, source, 1.0), 0.1, 1e-9);
}

TEST(Mixer, PlayRestartsTheMainVoiceFromTheBeginning) {
    Mixer mixer;
    const int source = mixer.openSource();
    const AudioClipPtr clip = constantClip(0.1f, 0.2);
    mixer.play(source, clip, false);
    mixer.advance(0.15);
    ASSERT_NEAR(mixer.time(source), 0.15, 1e-3);

    mixer.play(source, clip, false);
    EXPECT_TRUE(mixer.isPlaying(source));
    EXPECT_EQ(mixer.time(source), 0.0);
    // 0.15 + 0.1 would be past the 0.2 s clip, so still playing here proves that the position went
    // back to zero.
    mixer.advance(0.1);
    EXPECT_NEAR(mixer.time(source), 0.1, 1e-3);
    EXPECT_TRUE(mixer.isPlaying(source));
    mixer.advance(0.1);
    EXPECT_FALSE(mixer.isPlaying(source));
}

// If the two sounds were added, the level would settle at 0.5 instead of 0.2.
TEST(Mixer, RestartReplacesTheOldSoundRatherThanAddingToIt) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.play(source, constantClip(0.3f, 1.0), false);
    // Gets the first sound going, so the restart has something audible to replace.
    renderFrames(mixer, 256);
    mixer.play(source, constantClip(0.2f, 1.0), false);
    renderFrames(mixer, 256); // the old sound's fade-out
    const std::vector<float> out = renderFrames(mixer, 256);
    EXPECT_NEAR(out.front(), 0.2f, 1e-5);
    EXPECT_NEAR(out.back(), 0.2f, 1e-5);
}

TEST(Mixer, OneShotsOverlapTheMainVoiceAndAreScaledByTheSourceVolume) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.setVolume(source, 0.5f);
    mixer.play(source, constantClip(0.2f, 1.0), false);
    mixer.playOneShot(source, constantClip(0.4f, 1.0), 0.5f);
    mixer.playOneShot(source, constantClip(0.4f, 1.0), 0.5f);
    const std::vector<float> out = renderFrames(mixer, 480);
    // 0.5 * (0.2 + 0.4 * 0.5 + 0.4 * 0.5), on both channels.
    for (size_t i : {size_t{0}, size_t{1}, out.size() - 1}) EXPECT_NEAR(out[i], 0.3f, 1e-5) << i;

    mixer.setVolume(source, 0.25f);
    renderFrames(mixer, 480); // the volume change ramps across one block
    // 0.25 * (0.2 + 0.2 + 0.2) = 0.15, read at the end of a block rendered after the ramp.
    EXPECT_NEAR(renderFrames(mixer, 480).back(), 0.15f, 1e-5);
}

TEST(Mixer, OneShotsDoNotCountAsTheMainVoicePlaying) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.playOneShot(source, constantClip(0.4f, 1.0), 1.0f);
    // The playing state speaks for the main voice alone, so a source can be heard and still report
    // false.
    EXPECT_FALSE(mixer.isPlaying(source));
    EXPECT_GT(peak(renderFrames(mixer, 64)), 0.3f);
}

TEST(Mixer, OneShotEndsAfterItsLength) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.playOneShot(source, constantClip(0.4f, 0.01), 1.0f);
    const std::vector<float> out = renderFrames(mixer, 960);
    // 0.01 s at 48000 Hz is 480 frames, numbered 0 to 479. The last one has full level and the
    // next is exactly zero: a natural end has no fade.
    EXPECT_NEAR(out[2 * 479], 0.4f, 1e-5);
    EXPECT_EQ(out[2 * 480], 0.0f);
}

TEST(Mixer, DisabledSourceIsSilentAndIgnoresPlayUntilEnabledAgain) {
    Mixer mixer;
    const int source = mixer.openSource();
    // Both a looping main voice and a one-shot are sounding, so disabling has to silence the two
    // kinds.
    mixer.play(source, constantClip(0.3f, 1.0), true);
    mixer.playOneShot(source, constantClip(0.3f, 1.0), 1.0f);
    renderFrames(mixer, 256);

    mixer.setEnabled(source, false);
    EXPECT_FALSE(mixer.isPlaying(source));
    renderFrames(mixer, 256); // fade-out
    EXPECT_EQ(peak(renderFrames(mixer, 256)), 0.0f);

    mixer.play(source, constantClip(0.3f, 1.0), false);
    mixer.playOneShot(source, constantClip(0.3f, 1.0), 1.0f);
    EXPECT_FALSE(mixer.isPlaying(source));
    EXPECT_EQ(peak(renderFrames(mixer, 256)), 0.0f);

    mixer.setEnabled(source, true);
    mixer.play(source, constantClip(0.3f, 1.0), false);
    EXPECT_TRUE(mixer.isPlaying(source));
    // A level of 0.3 rather than 0.6 or more shows that the plays made while disabled were
    // dropped, not saved for later.
    EXPECT_NEAR(peak(renderFrames(mixer, 256)), 0.3f, 1e-5);
}

TEST(Mixer, LoopKeepsPlayingUntilLoopIsSwitchedOff) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.play(source, constantClip(0.2f, 0.05), true);
    mixer.advance(1.0);
    EXPECT_TRUE(mixer.isPlaying(source));
    // The time wraps with each pass, so it stays below the clip length even after a whole second.
    EXPECT_LT(mixer.time(source), 0.05);
    EXPECT_NEAR(peak(renderFrames(mixer, 4800)), 0.2f, 1e-5); // two passes through the clip

    mixer.setLoop(source, false);
    // Switching the loop off lets the current pass finish. That takes at most one clip length,
    // plus one step because time is counted in steps.
    EXPECT_LE(secondsUntilIdle(mixer, source, 1.0), 0.05 + kFrameTime);
}

TEST(Mixer, StopEndsAtOnceAndPauseHoldsThePosition) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.play(source, constantClip(0.2f, 1.0), false);
    mixer.advance(0.3);
    mixer.pause(source);
    EXPECT_FALSE(mixer.isPlaying(source));
    // Time passed during the pause must not count, so the position stays at 0.3.
    mixer.advance(0.3);
    EXPECT_NEAR(mixer.time(source), 0.3, 1e-3);

    mixer.stop(source);
    EXPECT_FALSE(mixer.isPlaying(source));
    EXPECT_EQ(mixer.time(source), 0.0);
    // Lets any remaining fade run out without output, so the first rendered block is already
    // silent.
    mixer.advance(0.01);
    EXPECT_EQ(peak(renderFrames(mixer, 256)), 0.0f);
}

TEST(Mixer, StoppingMidSoundRampsDownWithoutAClick) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.play(source, constantClip(0.8f, 1.0), false);
    std::vector<float> out = renderFrames(mixer, 128);
    mixer.stop(source);
    const std::vector<float> after = renderFrames(mixer, 256);
    // Joining the blocks includes the seam between them, where an abrupt stop would show as a jump
    // of 0.8.
    out.insert(out.end(), after.begin(), after.end());
    float largestStep = 0.0f;
    // Compares left samples of neighbouring frames. Staying under 0.02 a frame spreads the drop
    // from 0.8 over more than 40 frames, and the last check wants it done within 256.
    for (size_t i = 2; i < out.size(); i += 2) largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
    EXPECT_LT(largestStep, 0.02f);
    EXPECT_EQ(after.back(), 0.0f);
}

TEST(Mixer, MonoPlaysOnBothChannelsAndStereoKeepsItsSides) {
    Mixer mixer;
    const int mono = mixer.openSource();
    const int stereo = mixer.openSource();
    mixer.play(mono, constantClip(0.25f, 1.0), false);
    // Copies a silent stereo clip for its layout and then gives the sides opposite values, so
    // swapped or mixed channels would be noticed.
    auto sides = std::make_shared<AudioClip>(*constantClip(0.0f, 1.0, 48000, 2));
    for (size_t i = 0; i < sides->samples.size(); i += 2) {
        sides->samples[i] = 0.5f;
        sides->samples[i + 1] = -0.5f;
    }
    mixer.play(stereo, sides, false);
    const std::vector<float> out = renderFrames(mixer, 64);
    // Index 10 is the left sample of frame 5: 0.25 + 0.5. Index 11 is its right sample: 0.25 -
    // 0.5.
    EXPECT_NEAR(out[10], 0.75f, 1e-5);
    EXPECT_NEAR(out[11], -0.25f, 1e-5);
}

TEST(Mixer, ClipsAtOtherRatesKeepTheirPitch) {
    for (int rate : {22050, 44100, 96000}) {
        Mixer mixer;
        const int source = mixer.openSource();
        mixer.play(source, sineClip(1000.0, 1.0, rate), false);
        const std::vector<float> out = renderFrames(mixer, 4800);
        int crossings = 0;
        // Counts sign changes on the left channel, with zero taken as positive. A sine changes
        // sign twice per cycle, so 1000 Hz over 0.1 s gives 200.
        for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i - 2] < 0.0f) != (out[i] < 0.0f);
        EXPECT_NEAR(crossings, 200, 2) << rate; // 1 kHz for 0.1 s
        EXPECT_NEAR(peak(out), 0.5f, 0.01f) << rate;
    }
}

TEST(Mixer, OneShotPitchScalesTheFrequencyAndIsClampedToItsRange) {
    struct Case {
        float pitch;
        int crossings; // of a 1 kHz sine over 0.1 s
    };
    // The count follows the pitch: 1.04 gives 208. Values are held between 0.5 and 2, so 8 acts as
    // 2 and gives 400, and 0.1 acts as 0.5 and gives 100. NaN has no order to clamp by and plays
    // at normal pitch.
    for (const Case c : {Case{1.0f, 200}, Case{1.04f, 208}, Case{0.96f, 192}, Case{2.0f, 400}, Case{8.0f, 400},
                         Case{0.1f, 100}, Case{std::nanf(""), 200}}) {
        Mixer mixer;
        const int source = mixer.openSource();
        ASSERT_TRUE(mixer.playOneShot(source, sineClip(1000.0, 1.0, 48000), 1.0f, c.pitch));
        const std::vector<float> out = renderFrames(mixer, 4800);
        int crossings = 0;
        for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i - 2] < 0.0f) != (out[i] < 0.0f);
        EXPECT_NEAR(crossings, c.crossings, 2) << c.pitch;
    }
}

TEST(Mixer, MasterVolumeScalesTheMixAndTheOutputNeverClips) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.setMasterVolume(0.5f);
    mixer.play(source, constantClip(0.4f, 1.0), false);
    // The master volume was set before anything played, so even the first sample has the full 0.4
    // * 0.5.
    EXPECT_NEAR(renderFrames(mixer, 64)[0], 0.2f, 1e-5);

    mixer.setMasterVolume(1.0f);
    // Asks for more one-shots than the mixer allows, which covers that limit and drives the sum
    // far above 1.
    for (int i = 0; i < Mixer::kMaxOneShots + 8; ++i) mixer.playOneShot(source, constantClip(0.9f, 1.0), 1.0f);
    renderFrames(mixer, 64);
    // Exactly 1 means the sum is cut off at full scale rather than wrapped or passed on.
    EXPECT_EQ(peak(renderFrames(mixer, 64)), 1.0f);
}

TEST(Mixer, CommandsPostedFasterThanTheDeviceRendersAreKeptInOrder) {
    Mixer mixer;
    const int source = mixer.openSource();
    // A clip of constant 1 makes the output equal to the volume in force.
    mixer.play(source, constantClip(1.0f, 1.0), false);
    // Posts 10001 changes with no render in between. The last one sets 0, so the 0.25 after it is
    // heard only if that final command is neither lost nor overtaken.
    for (int i = 0; i <= 10000; ++i) mixer.setVolume(source, float(i % 100) / 100.0f);
    mixer.setVolume(source, 0.25f);
    for (int frame = 0; frame < 4; ++frame) {
        mixer.releaseFinishedClips(); // what the main thread does each frame
        renderFrames(mixer, 64);
    }
    EXPECT_NEAR(renderFrames(mixer, 64).back(), 0.25f, 1e-5);
}

TEST(Mixer, BadIdsAndBadClipsAreSafe) {
    // The log is shared by the whole program, so it is emptied for the counts below to cover this
    // test alone.
    debugLog().clear();
    Mixer mixer;
    mixer.play(Mixer::kNoSource, constantClip(0.2f, 1.0), false);
    // kMaxSources is itself outside the range of ids, so this covers the upper bound and kNoSource
    // the other special case.
    mixer.playOneShot(Mixer::kMaxSources, constantClip(0.2f, 1.0), 1.0f);
    EXPECT_FALSE(mixer.isPlaying(Mixer::kNoSource));

    const int source = mixer.openSource();
    auto damaged = std::make_shared<AudioClip>(*constantClip(0.2f, 0.1));
    damaged->name = "damaged";
    // A rate of zero gives no usable length or speed, so the clip has to be refused before
    // anything is computed from it.
    damaged->sampleRate = 0;
    mixer.play(source, damaged, false);
    // Played a second time to show that one bad clip is logged once, not on each try.
    mixer.play(source, damaged, false);
    mixer.play(source, nullptr, false);
    EXPECT_FALSE(mixer.isPlaying(source));
    EXPECT_EQ(debugLog().count("Audio clip \"damaged\" cannot be played (no samples, or a bad rate or channel count)"),
              1u);

    mixer.closeSource(source);
    // A closed id is ignored like one that was never opened.
    mixer.play(source, constantClip(0.2f, 1.0), false);
    EXPECT_FALSE(mixer.isPlaying(source));
    EXPECT_EQ(peak(renderFrames(mixer, 256)), 0.0f);
}

TEST(Mixer, RunsOutOfSourcesWithOneLogLine) {
    debugLog().clear();
    Mixer mixer;
    for (int i = 0; i < Mixer::kMaxSources; ++i) ASSERT_NE(mixer.openSource(), Mixer::kNoSource);
    // Every id is taken by now. Two more tries both fail, but only one line is logged.
    EXPECT_EQ(mixer.openSource(), Mixer::kNoSource);
    EXPECT_EQ(mixer.openSource(), Mixer::kNoSource);
    EXPECT_EQ(debugLog().count("Too many audio sources (512); new sources stay silent"), 1u);

    // The freed id is the only one left, so the next open has to return it.
    mixer.closeSource(7);
    EXPECT_EQ(mixer.openSource(), 7);
}

TEST(Mixer, ReopenedIdDoesNotInheritTheOldSourcesState) {
    Mixer mixer;
    const int source = mixer.openSource();
    mixer.setVolume(source, 0.1f);
    mixer.play(source, constantClip(0.5f, 0.01), false);
    // Runs past the 0.01 s clip, so the id is closed with an ended voice and a low volume as
    // leftovers.
    mixer.advance(0.02); // ended
    mixer.closeSource(source);
    ASSERT_EQ(mixer.openSource(), source);
    mixer.play(source, constantClip(0.5f, 1.0), false);
    EXPECT_TRUE(mixer.isPlaying(source));
    // The old volume would give 0.05 here. Reading the very first sample also rules out a ramp up
    // from it.
    EXPECT_NEAR(renderFrames(mixer, 64)[0], 0.5f, 1e-5);
}

// The device thread renders while the main thread keeps changing sources.
TEST(Mixer, MainThreadAndRenderThreadRunSideBySide) {
    Mixer mixer;
    // 5 ms is 240 frames, less than the 512 rendered per call, so voices keep ending inside a
    // block while the main thread starts new ones.
    const AudioClipPtr clip = constantClip(0.1f, 0.005);
    std::vector<int> sources;
    for (int i = 0; i < 8; ++i) sources.push_back(mixer.openSource());
    std::atomic<bool> running{true};
    std::thread device([&] {
        std::vector<float> out(512 * Mixer::kChannels);
        while (running.load()) mixer.render(out.data(), 512);
    });
    // The differing periods mix plays, one-shots and stops across the eight sources, at times
    // several in one pass; every third pass starts a voice, some of them looping.
    for (int i = 0; i < 20000; ++i) {
        const int source = sources[size_t(i) % sources.size()];
        if (i % 3 == 0) mixer.play(source, clip, i % 2 == 0);
        if (i % 5 == 0) mixer.playOneShot(source, clip, 0.5f);
        if (i % 7 == 0) mixer.stop(source);
        mixer.releaseFinishedClips();
    }
    // Some voices loop and would never end by themselves. The checks below expect each stop to
    // show at once on this thread.
    for (int source : sources) mixer.stop(source);
    running = false;
    // The thread uses the mixer by reference, so it has to finish before the mixer is destroyed.
    device.join();
    for (int source : sources) EXPECT_FALSE(mixer.isPlaying(source));
}

} // namespace
} // namespace cb
