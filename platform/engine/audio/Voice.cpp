/*
 * Steps one clip through the mix in 32.32 fixed point, resampling it to the output rate and
 * ramping its gain. start works out the step per output frame; mix then cuts each block into runs
 * that stop at the clip's end or the fade's end, so the inner loops need no end-of-clip test to
 * stay in range. Playback ends when a clip that does not loop runs out or a fade completes, and
 * takeClip then hands the clip back to the caller.
 */
#include "platform/engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cb {

namespace {

constexpr int kMinClipRate = 1000;
constexpr int kMaxClipRate = 384000;
constexpr float kFractionScale = 1.0f / 4294967296.0f;

} // namespace

// start and mix rely on this check having passed: a zero rate would make the step zero, and
// framesUntilEnd divides by it.
bool Voice::canPlay(const AudioClip& clip) {
    return clip.sampleRate >= kMinClipRate && clip.sampleRate <= kMaxClipRate && clip.channels >= 1 &&
           clip.frames() > 0;
}

void Voice::start(AudioClipPtr clip, bool loop, float gain, float pitch) {
    clip_ = std::move(clip);
    // A raw pointer into the clip's samples, valid because clip_ holds the clip for as long as the
    // voice plays it.
    samples_ = clip_->samples.data();
    clipFrames_ = clip_->frames();
    channels_ = clip_->channels;
    position_ = 0;
    // Rounded up, so a resampled clip never lasts longer than its length.
    step_ = ((uint64_t(clip_->sampleRate) << kFractionBits) + kOutputRate - 1) / kOutputRate;
    const float rate = clampPitch(pitch);
    // A 24 kHz clip has a step of 0.5; at pitch 2 it becomes exactly 1 and takes the direct path
    // in mixRun.
    if (rate != 1.0f) step_ = uint64_t(double(step_) * double(rate));
    gain_ = gain;
    fadeStep_ = 0.0f;
    fadeLeft_ = 0;
    loop_ = loop;
    playing_ = true;
}

float Voice::clampPitch(float pitch) { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch); }

void Voice::fadeOut() {
    // A second call during a fade is ignored; restarting the ramp would stretch it.
    if (!playing_ || fadeLeft_ > 0) return;
    if (gain_ <= 0.0f) {
        playing_ = false;
        return;
    }
    fadeLeft_ = kFadeFrames;
    fadeStep_ = gain_ / float(kFadeFrames);
}

bool Voice::mix(float* out, size_t frames, float targetGain) {
    if (!playing_ || frames == 0) return playing_;
    const bool fading = fadeLeft_ > 0;
    // A fade follows its own slope and ignores targetGain, so volume changes cannot revive a voice
    // that is stopping.
    const float slope = fading ? -fadeStep_ : (targetGain - gain_) / float(frames);
    size_t done = 0;
    while (done < frames && playing_) {
        size_t run = std::min(frames - done, framesUntilEnd());
        if (fading) run = std::min(run, size_t(fadeLeft_));
        if (out != nullptr) mixRun(out + 2 * done, run, gain_, slope);
        gain_ += slope * float(run);
        position_ += step_ * run;
        done += run;
        if (fading) {
            fadeLeft_ -= int(run);
            if (fadeLeft_ == 0) playing_ = false;
        }
        if (playing_ && position_ >= (clipFrames_ << kFractionBits)) wrapOrEnd();
    }
    // Settles on the exact target, so rounding in the ramp does not build up from block to block.
    if (!fading) gain_ = targetGain;
    return playing_;
}

AudioClipPtr Voice::takeClip() {
    playing_ = false;
    samples_ = nullptr;
    clipFrames_ = 0;
    fadeLeft_ = 0;
    return std::move(clip_);
}

size_t Voice::framesUntilEnd() const {
    const uint64_t remaining = (clipFrames_ << kFractionBits) - position_;
    // Rounded up to count the last partial step: 4 clip frames left at a step of 1.5 give 3 output
    // frames, read at 0, 1.5 and 3.
    return size_t((remaining + step_ - 1) / step_);
}

void Voice::wrapOrEnd() {
    if (loop_) {
        // The remainder keeps the overshoot, so a loop stays in time: position 4.5 in a 4-frame
        // clip continues at 0.5, not 0.
        position_ %= (clipFrames_ << kFractionBits);
    } else {
        playing_ = false;
    }
}

// The common case (clip already at the output rate) reads samples straight through.
void Voice::mixRun(float* out, size_t frames, float gain, float gainSlope) const {
    if (step_ != (uint64_t{1} << kFractionBits)) {
        mixRunInterpolated(out, frames, gain, gainSlope);
        return;
    }
    const size_t stride = size_t(channels_);
    const float* in = samples_ + size_t(clipFrame()) * stride;
    // A mono clip feeds both sides from its one channel; with more than two channels only the
    // first two are heard.
    const size_t right = channels_ > 1 ? 1 : 0;
    for (size_t i = 0; i < frames; ++i) {
        const float g = gain + gainSlope * float(i);
        out[2 * i] += in[i * stride] * g;
        out[2 * i + 1] += in[i * stride + right] * g;
    }
}

// Linear interpolation between neighbouring frames; past the last frame a looping clip
// continues from its first, a one-time clip from silence.
void Voice::mixRunInterpolated(float* out, size_t frames, float gain, float gainSlope) const {
    const size_t stride = size_t(channels_);
    const size_t right = channels_ > 1 ? 1 : 0;
    uint64_t position = position_;
    for (size_t i = 0; i < frames; ++i) {
        const size_t frame = size_t(position >> kFractionBits);
        const float fraction = float(uint32_t(position)) * kFractionScale;
        const float* a = samples_ + frame * stride;
        const bool hasNext = frame + 1 < clipFrames_;
        // On the last frame this points at the first one, so the read stays inside the samples
        // even when its weight is zero.
        const float* b = hasNext ? a + stride : samples_;
        const float nextWeight = (hasNext || loop_) ? fraction : 0.0f;
        const float g = gain + gainSlope * float(i);
        out[2 * i] += (a[0] * (1.0f - fraction) + b[0] * nextWeight) * g;
        out[2 * i + 1] += (a[right] * (1.0f - fraction) + b[right] * nextWeight) * g;
        position += step_;
    }
}

} // namespace cb
