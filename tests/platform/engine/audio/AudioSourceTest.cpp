/*
 * Exercises audio sources the way game code uses them, as components on objects in a world. Most
 * tests run without a sound device: stepping the world moves the playback clock, and the test
 * pulls samples from the mixer itself. Clips hold one constant value, so the level heard is simply
 * the sum of the playing voices times their volumes. The last test uses a real device thread and
 * wall-clock time instead.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TestWorld.h"

namespace cb {
namespace {

// The length is rounded to whole samples at the clip's default rate, so a product that falls just
// short of an integer does not lose a sample.
AudioClipPtr constantClip(const char* name, float value, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(size_t(std::lround(seconds * clip->sampleRate)), value);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& makeSource(const char* objectName = "speaker") {
        return world.createObject(objectName).addComponent<AudioSource>();
    }
    AudioSystem& audio() { return world.system<AudioSystem>(); }
    // What the mixer would send to the device next, on its left channel.
    std::vector<float> nextOutput(size_t frames = 256) {
        std::vector<float> out(frames * Mixer::kChannels);
        // Rendering uses up playback: a second call continues where the first one ended.
        audio().mixer().render(out.data(), frames);
        std::vector<float> left;
        // The samples are interleaved left and right, hence the step of two.
        for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
        return left;
    }
    static float peak(const std::vector<float>& samples) {
        float p = 0.0f;
        for (float s : samples) p = std::max(p, std::abs(s));
        return p;
    }

    TestWorld world;
};

TEST_F(AudioSourceTest, IsPlayingFollowsTheFrameClockUntilTheClipHasPlayed) {
    AudioSource& source = makeSource();
    source.setClip(constantClip("beep", 0.2f, 0.1));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // With no device thread running, only the world's steps move the source's time on.
    EXPECT_FALSE(audio().hasDevice());

    world.step(5); // 5/60 s
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 5.0 / 60.0, 1e-3);
    world.step(); // 6/60 s = the clip's length
    EXPECT_FALSE(source.isPlaying());
}

// Each half runs 4 frames of a clip that lasts 6. Without the restart the eighth frame would lie
// past its end.
TEST_F(AudioSourceTest, PlayRestartsAndLoopKeepsPlaying) {
    AudioSource& source = makeSource();
    source.setClip(constantClip("beep", 0.2f, 0.1));
    source.play();
    world.step(4);
    source.play();
    EXPECT_EQ(source.time(), 0.0);
    world.step(4);
    EXPECT_TRUE(source.isPlaying()) << "the restart plays the whole clip again";

    source.setLoop(true);
    // Two seconds are twenty passes of the 0.1 s clip.
    world.stepSeconds(2.0);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainVoiceAndFollowTheSourceVolume) {
    AudioSource& source = makeSource();
    source.setVolume(0.5f);
    source.setClip(constantClip("hum", 0.2f, 1.0));
    source.play();
    source.playOneShot(constantClip("pop", 0.4f, 1.0), 0.5f);
    source.playOneShot(constantClip("pop", 0.4f, 1.0), 0.5f);
    // The source volume scales the main voice and the one-shots alike, and each one-shot adds 0.4
    // * 0.5 = 0.2 before that, giving 0.3 in total.
    EXPECT_NEAR(nextOutput().back(), 0.5f * (0.2f + 0.2f + 0.2f), 1e-5f);
    EXPECT_TRUE(source.isPlaying());

    source.setVolume(3.0f); // clamped to 1
    EXPECT_EQ(source.volume(), 1.0f);
    // The new volume is reached gradually, so this block is thrown away and the next one is
    // measured.
    nextOutput();
    EXPECT_NEAR(nextOutput().back(), 0.6f, 1e-5f);

    const auto& played = audio().played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "hum");
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_EQ(played[1].clip, "pop");
    EXPECT_TRUE(played[1].oneShot);
    // The record holds the scale passed to the call, not its product with the source volume, which
    // would be 0.25.
    EXPECT_EQ(played[1].volumeScale, 0.5f);
    EXPECT_EQ(played[1].object, "speaker");
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingUntilEnabledAgain) {
    AudioSource& source = makeSource();
    source.setClip(constantClip("hum", 0.3f, 1.0));
    source.setLoop(true);
    source.play();
    source.playOneShot(constantClip("pop", 0.3f, 1.0));
    world.step();

    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    nextOutput(); // the stop's short fade
    EXPECT_EQ(peak(nextOutput()), 0.0f);

    // Emptied so that the later check sees only the plays tried while disabled.
    audio().clearPlayed();
    source.play();
    source.playOneShot(constantClip("pop", 0.3f, 1.0));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(peak(nextOutput()), 0.0f);
    EXPECT_TRUE(audio().played().empty());

    source.setEnabled(true);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // One voice at 0.3. A one-shot held back from the disabled time would have raised this to 0.6.
    EXPECT_NEAR(peak(nextOutput()), 0.3f, 1e-5f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectSilencesIt) {
    AudioSource& first = makeSource("first");
    first.setClip(constantClip("hum", 0.3f, 1.0));
    first.play();
    first.gameObject().setActive(false);
    EXPECT_FALSE(first.isPlaying());

    AudioSource& second = makeSource("second");
    second.setClip(constantClip("hum", 0.3f, 1.0));
    second.play();
    // The source must not be used after this; the step lets the destruction finish before the
    // output is checked.
    world.destroy(second.gameObject());
    world.step();
    nextOutput();
    EXPECT_EQ(peak(nextOutput()), 0.0f);
    // The first object still exists but is inactive, and the second is gone, so neither source is
    // listed.
    EXPECT_TRUE(audio().sources().empty());
}

TEST_F(AudioSourceTest, SourcesAreTheEnabledOnesOnActiveObjectsOfAllLoadedScenes) {
    AudioSource& kept = makeSource("kept");
    world.keepAcrossScenes(kept.gameObject());
    AudioSource& inScene = makeSource("inScene");
    AudioSource& disabled = makeSource("disabled");
    disabled.setEnabled(false);
    makeSource("hidden").gameObject().setActive(false);

    // The comparison includes the order: the kept object's source comes before the one in the
    // scene.
    EXPECT_EQ(audio().sources(), (std::vector<AudioSource*>{&kept, &inScene}));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
    const AudioClipPtr music = constantClip("music", 0.1f, 4.0);
    // The builder captures the clip pointer by value, so the clip stays alive for as long as the
    // scene can be built.
    world.addScene("Room", [music](World& w) {
        AudioSource& source = w.createObject("music").addComponent<AudioSource>();
        source.setClip(music);
        source.setLoop(true);
        // Set after the component was added, so the start has to wait until the builder has run.
        source.setPlayOnAwake(true);
    });
    world.openScene(0);
    AudioSource* source = world.find("music")->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    // Longer than the 4 s clip, so only looping can keep it playing.
    world.stepSeconds(5.0);
    EXPECT_TRUE(source->isPlaying());
}

// Outside headless runs the device's thread moves playback on in real time.
TEST(AudioSourceOnDevice, PlaysInRealTimeOnTheDeviceThread) {
    World world(WorldOptions{.headless = false});
    AudioSource& source = world.createObject("speaker").addComponent<AudioSource>();
    if (!world.system<AudioSystem>().hasDevice()) GTEST_SKIP() << "no audio driver at all, not even dummy";
    source.setClip(constantClip("beep", 0.2f, 0.05));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // The clip lasts 50 ms. The long limit allows for a slow machine yet still ends the loop if
    // playback never does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace cb
