/*
 * Sums synthesised layers into one float buffer and turns the result into a clip. Layers are added
 * without clamping, so the mix may run past full scale until finish() brings it to the requested
 * peak. Positions count frames; stereo samples lie interleaved, left then right. finish() comes
 * last, since it moves the buffer into the clip.
 */
#include "assets/sounds/ClipBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace cb {

namespace {

constexpr double kFadeInSeconds = 0.0005;
constexpr double kFadeOutSeconds = 0.005;

} // namespace

// At least one frame, so the modulo and the mean below never divide by zero; 0.14 s gives 6720.
// samples_ is sized from frames_ and channels_, which must stay declared before it.
ClipBuilder::ClipBuilder(double seconds, int channels, bool looping)
    : frames_(size_t(std::max(1.0, std::round(seconds * kSampleRate)))), channels_(channels == 2 ? 2 : 1),
      looping_(looping), samples_(frames_ * size_t(channels_), 0.0f) {}

// Times below zero land on frame 0. In an 8 s loop of 384000 frames, 8.5 s is frame 408000 and
// wraps to 24000.
size_t ClipBuilder::frameAt(double seconds) const {
    const auto frame = size_t(std::max(0.0, std::round(seconds * kSampleRate)));
    if (looping_) return frame % frames_;
    return std::min(frame, frames_);
}

void ClipBuilder::addLayer(size_t frame, std::span<const float> layer, float pan) {
    // A linear pan, scaled so a centred layer keeps its level on each side.
    const float right = 0.5f * (1.0f + std::clamp(pan, -1.0f, 1.0f));
    const float leftGain = channels_ == 1 ? 1.0f : 2.0f * (1.0f - right);
    const float rightGain = 2.0f * right;
    if (!looping_) {
        // Past this return frames_ - frame is above zero; otherwise it could wrap round to a huge
        // unsigned count.
        if (frame >= frames_) return;
        addRun(frame, layer.first(std::min(layer.size(), frames_ - frame)), leftGain, rightGain);
        return;
    }
    frame %= frames_;
    // A layer longer than the loop goes round more than once, adding onto itself.
    while (!layer.empty()) {
        const size_t run = std::min(layer.size(), frames_ - frame);
        addRun(frame, layer.first(run), leftGain, rightGain);
        layer = layer.subspan(run);
        frame = 0;
    }
}

void ClipBuilder::addRun(size_t frame, std::span<const float> run, float left, float right) {
    if (channels_ == 1) {
        float* out = samples_.data() + frame;
        for (size_t i = 0; i < run.size(); ++i) out[i] += run[i] * left;
        return;
    }
    float* out = samples_.data() + 2 * frame;
    for (size_t i = 0; i < run.size(); ++i) {
        out[2 * i] += run[i] * left;
        out[2 * i + 1] += run[i] * right;
    }
}

AudioClipPtr ClipBuilder::finish(std::string name, float peak) {
    // The order matters: taking the mean away after the fades would lift the ends off zero, and
    // scaling last makes the peak exact. A fade on a loop would leave a dip at its seam.
    removeOffset();
    if (!looping_) fadeEdges();
    scalePeak(peak);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->channels = channels_;
    clip->samples = std::move(samples_);
    samples_.clear();
    return clip;
}

void ClipBuilder::removeOffset() {
    const auto stride = size_t(channels_);
    for (size_t channel = 0; channel < stride; ++channel) {
        // Four running sums so the additions do not wait on one another.
        double sums[4] = {0.0, 0.0, 0.0, 0.0};
        for (size_t f = 0; f < frames_; ++f) sums[f % 4] += samples_[f * stride + channel];
        const auto mean = float((sums[0] + sums[1] + sums[2] + sums[3]) / double(frames_));
        for (size_t f = 0; f < frames_; ++f) samples_[f * stride + channel] -= mean;
    }
}

void ClipBuilder::fadeEdges() {
    const size_t fadeIn = std::min(frames_, size_t(kFadeInSeconds * kSampleRate));
    const size_t fadeOut = std::min(frames_, size_t(kFadeOutSeconds * kSampleRate));
    const auto stride = size_t(channels_);
    for (size_t f = 0; f < fadeIn; ++f) {
        for (size_t c = 0; c < stride; ++c) samples_[f * stride + c] *= float(f) / float(fadeIn);
    }
    for (size_t f = frames_ - fadeOut; f < frames_; ++f) {
        // Over 240 frames the factor falls from 239/240 to 0 on the last one.
        for (size_t c = 0; c < stride; ++c) samples_[f * stride + c] *= float(frames_ - 1 - f) / float(fadeOut);
    }
}

void ClipBuilder::scalePeak(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) {
        const float size = std::abs(s);
        loudest = size > loudest ? size : loudest;
    }
    // Silence has no peak to scale; going on would divide by zero.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples_) s *= gain;
}

} // namespace cb
