#pragma once
// One playing clip inside the mixer: read position, loop flag and gain. Voices live on the
// render side of the mixer only (the audio thread, or the main thread in headless runs).
#include <cstddef>
#include <cstdint>

#include "platform/engine/resources/AudioClip.h"

namespace cb {

class Voice {
public:
    // The mixer's output rate; clips at other rates are resampled to it.
    static constexpr int kOutputRate = 48000;
    // Stops and restarts ramp down over this many frames (2 ms) instead of cutting with a click.
    static constexpr int kFadeFrames = 96;

    // True when the clip can be played: a rate from 1 kHz to 384 kHz, at least one channel,
    // some samples.
    static bool canPlay(const AudioClip& clip);

    // The playback rates a voice accepts, as a factor of the clip's own rate.
    static constexpr float kMinPitch = 0.5f;
    static constexpr float kMaxPitch = 2.0f;
    // `pitch` within kMinPitch..kMaxPitch; NaN reads as 1, the clip's own rate.
    static float clampPitch(float pitch);

    // Starts `clip` from its first frame at `gain`, played `pitch` times faster than its own
    // rate (clamped to kMinPitch..kMaxPitch; higher and shorter above 1). The voice must hold
    // no clip (see takeClip).
    void start(AudioClipPtr clip, bool loop, float gain, float pitch = 1.0f);
    void setLoop(bool loop) { loop_ = loop; }
    // Holds the position; the voice stays silent until it is started again.
    void pause() { playing_ = false; }
    // Ramps the gain to zero over kFadeFrames, then stops.
    void fadeOut();

    // Adds `frames` stereo frames into `out` (interleaved), ramping the gain from its current
    // value to `targetGain` across the block. A null `out` only advances the position, which is
    // how headless runs keep playback in step with the frame clock. Returns false once the clip
    // has ended (or its fade is over) during this block.
    bool mix(float* out, size_t frames, float targetGain);

    bool playing() const { return playing_; }
    bool holdsClip() const { return clip_ != nullptr; }
    // The current read position in frames of the clip.
    uint64_t clipFrame() const { return position_ >> kFractionBits; }
    // Gives up the clip (so its memory is released by the main thread) and resets the voice.
    AudioClipPtr takeClip();

private:
    static constexpr int kFractionBits = 32;

    size_t framesUntilEnd() const;
    void mixRun(float* out, size_t frames, float gain, float gainSlope) const;
    void mixRunInterpolated(float* out, size_t frames, float gain, float gainSlope) const;
    void wrapOrEnd();

    AudioClipPtr clip_;
    const float* samples_ = nullptr;
    uint64_t clipFrames_ = 0;
    int channels_ = 1;
    uint64_t position_ = 0; // 32.32 fixed-point clip frames
    uint64_t step_ = 0;     // clip frames per output frame, 32.32 fixed point
    float gain_ = 0.0f;
    float fadeStep_ = 0.0f; // gain lost per frame while fading
    int fadeLeft_ = 0;      // frames of fade still to play; 0 when not fading
    bool loop_ = false;
    bool playing_ = false;
};

} // namespace cb
