#pragma once
// A buffer that synthesis layers add into, turned into a finished clip at the end.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/resources/AudioClip.h"

namespace cb {

class ClipBuilder {
public:
    static constexpr int kSampleRate = 48000;

    // `seconds` of silence, mono or stereo. In a looping builder, sound added past the end
    // wraps round to the beginning, which makes a seamless loop.
    ClipBuilder(double seconds, int channels, bool looping = false);

    size_t frames() const { return frames_; }
    int channels() const { return channels_; }
    // The frame a time falls on, or frames() when it lies past the end of a one-time clip.
    size_t frameAt(double seconds) const;
    bool looping() const { return looping_; }

    // Adds a mono layer from `frame` on, placed at `pan` (-1 left .. 1 right; a mono builder
    // ignores it). In a looping builder the layer wraps round; otherwise what lies past the
    // end is dropped.
    void addLayer(size_t frame, std::span<const float> layer, float pan = 0.0f);

    // The finished clip: DC offset removed, peak scaled to `peak`; a one-time clip also gets
    // short fades at both ends so it starts and stops at zero. Leaves the builder empty.
    AudioClipPtr finish(std::string name, float peak);

private:
    void addRun(size_t frame, std::span<const float> run, float left, float right);
    void removeOffset();
    void fadeEdges();
    void scalePeak(float peak);

    size_t frames_;
    int channels_;
    bool looping_;
    std::vector<float> samples_;
};

} // namespace cb
