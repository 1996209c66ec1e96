#pragma once
// Mixes every audio source's main voice and one-shots into interleaved stereo float at 48 kHz.
//
// Two sides, two threads at most:
// - The control side (main thread only): open sources and change them. Calls never wait for
//   the render side; they are posted through a lock-free queue and take effect at the start
//   of the next render. What the main thread reads back (isPlaying, time) is right at once:
//   the control side keeps its own view and the render side publishes only when a clip ends.
// - The render side (exactly one thread at a time): `render`, called by the audio device's
//   thread, or `advance`, called by the main thread in headless runs so playback follows the
//   frame clock. Never use both at once.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/audio/MixerCommand.h"
#include "platform/engine/audio/SpscQueue.h"
#include "platform/engine/audio/Voice.h"

namespace cb {

class Mixer {
public:
    static constexpr int kSampleRate = Voice::kOutputRate;
    static constexpr int kChannels = 2;
    static constexpr int kMaxSources = 512;
    static constexpr int kMaxOneShots = 64;
    static constexpr int kNoSource = -1;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // ---- Control side: main thread only. An id that is not open is ignored. ----

    // A new source: enabled, volume 1, nothing playing. kNoSource (logged) when all are taken.
    int openSource();
    // Fades out everything the source plays and frees its id for reuse.
    void closeSource(int source);
    // Starts `clip` on the source's main voice from its beginning, replacing what it played,
    // and returns true. A null or unplayable clip stops the main voice instead; a disabled
    // source ignores the call. Both return false.
    bool play(int source, AudioClipPtr clip, bool loop);
    void stop(int source);
    // Holds the main voice where it is; it is silent and not playing until the next play.
    void pause(int source);
    void setLoop(int source, bool loop);
    // Scales everything the source plays, its one-shots included; clamped to 0..1.
    void setVolume(int source, float volume);
    // A disabled source stops what it plays and ignores play and playOneShot.
    void setEnabled(int source, bool enabled);
    // Plays `clip` once beside the main voice and other one-shots, at `volumeScale` times the
    // source's volume and `pitch` times the clip's rate (see Voice::start). When all one-shot
    // voices are busy the one that began first gives way. Returns whether it started (not for a
    // disabled source or an unplayable clip).
    bool playOneShot(int source, AudioClipPtr clip, float volumeScale, float pitch = 1.0f);
    // Scales the whole mix; clamped to 0..1.
    void setMasterVolume(float volume);

    bool isPlaying(int source) const;
    // Seconds into the main voice's clip, as far as the render side has played it.
    double time(int source) const;

    // Drops clips the render side has finished with. Call once a frame.
    void releaseFinishedClips();

    // ---- Render side: one thread at a time. ----

    // Mixes `frames` stereo frames into `out` (overwritten, 2 * frames floats). The device
    // thread's entry point; tests call it to read the mix.
    void render(float* out, size_t frames);
    // Headless clock: plays `seconds` of time without producing samples, on the main thread.
    // Fractions of a frame carry over to the next call.
    void advance(double seconds);

private:
    struct ControlView {
        bool open = false;
        bool enabled = true;
        bool playing = false;
        uint32_t generation = 0;
        int clipRate = kSampleRate;
    };
    struct RenderSource {
        bool open = false;
        bool enabled = true;
        float volume = 1.0f;
        uint32_t generation = 0;
        Voice main;
    };
    struct OneShot {
        Voice voice;
        int source = kNoSource;
        float scale = 1.0f;
        bool tail = false; // a fading copy of a stopped main voice
        uint64_t startOrder = 0;
    };

    const ControlView* openView(int source) const;
    ControlView* openView(int source);
    bool acceptClip(const AudioClipPtr& clip);
    void post(MixerCommand command);
    void flushBacklog();

    void applyCommands();
    void apply(MixerCommand& command);
    void applyOpen(int source, uint32_t generation);
    void applyPause(int source);
    void applyEnabled(int source, const MixerCommand& command);
    void applyPlay(int source, MixerCommand& command);
    void applyOneShot(int source, MixerCommand& command);
    void stopMain(int source);
    void silenceSource(int source);
    void keepFadingTail(const Voice& voice, int source);
    OneShot& freeOneShot();
    void mixVoices(float* out, size_t frames);
    void publish(int source, bool ended);
    void retire(AudioClipPtr clip);

    // Control side.
    std::array<ControlView, kMaxSources> views_{};
    std::vector<MixerCommand> backlog_;
    bool loggedFull_ = false;
    const AudioClip* lastRejected_ = nullptr;

    // Shared between the sides.
    SpscQueue<MixerCommand> commands_;
    SpscQueue<AudioClipPtr> finishedClips_;
    // Per source: the main voice's generation, an ended bit and its clip frame, packed so the
    // control side reads them together.
    std::array<std::atomic<uint64_t>, kMaxSources> status_{};

    // Render side.
    std::array<RenderSource, kMaxSources> sources_{};
    std::array<OneShot, kMaxOneShots> oneShots_{};
    uint64_t oneShotOrder_ = 0;
    float masterVolume_ = 1.0f;
    double pendingFrames_ = 0.0;
};

} // namespace cb
