#pragma once
// A sound in memory: interleaved float PCM at a fixed sample rate.
#include <memory>
#include <string>
#include <vector>

namespace cb {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 1;              // 1 = mono, 2 = interleaved stereo
    std::vector<float> samples;    // -1..1, frames * channels values
    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double length() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace cb
