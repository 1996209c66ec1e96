#pragma once
// A sound emitter on a scene object: one main voice playing the current clip (looping or
// not), plus one-shots that overlap it. The volume (0..1) scales everything the source
// plays. Disabling the component, or deactivating its object, stops everything it plays;
// while disabled it starts nothing and isPlaying reads false.
//
// Playback runs in real time on the audio device; in headless runs it follows the frame
// clock, so isPlaying and time are exact in tests. Main thread only.
#include <utility>

#include "platform/engine/audio/Mixer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/resources/AudioClip.h"

namespace cb {

class AudioSystem;

class AudioSource : public Component {
public:
    // The clip play() starts. Changing it leaves a sound already playing alone.
    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }

    // Applies to the main voice at once, even while it plays.
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // Clamped to 0..1; applies at once to everything playing.
    float volume() const { return volume_; }
    void setVolume(float volume);

    // Starts the clip each time the source is enabled on an active object (scene data).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the current clip from its beginning on the main voice, replacing whatever it
    // played; with no clip it only stops the main voice.
    void play();
    void stop();
    // Holds the main voice; it is no longer playing and the next play() starts afresh.
    void pause();
    // Whether the main voice is playing (one-shots do not count).
    bool isPlaying() const;
    // Seconds into the main voice's clip.
    double time() const;

    // Plays `clip` once on an extra voice, overlapping the main voice and other one-shots, at
    // `volumeScale` (0..1) times the source's volume, `pitch` times faster than the clip's own
    // rate (0.5..2). A null clip is ignored.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f, float pitch = 1.0f);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // From the first enable on, the source has a voice set in the mixer; the mixer's enabled
    // flag follows the component's (and its object's activation).
    bool connected() const { return system_ != nullptr; }
    void connect();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    AudioSystem* system_ = nullptr;
    int mixerSource_ = Mixer::kNoSource;
};

} // namespace cb
