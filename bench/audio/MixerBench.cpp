// Mixing 32 voices for one 10 ms device block of 48 kHz stereo.
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/engine/audio/Mixer.h"

namespace {

constexpr int kVoices = 32;
constexpr size_t kBlockFrames = 480;

cb::AudioClipPtr toneClip(int rate, int channels, double hz) {
    auto clip = std::make_shared<cb::AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    const size_t frames = size_t(rate) * 2;
    clip->samples.resize(frames * size_t(channels));
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        clip->samples[i] = float(0.02 * std::sin(2.0 * std::numbers::pi * hz * double(i / size_t(channels)) / rate));
    }
    return clip;
}

// Half the voices are main voices, half one-shots, all at the source volume's ramp-free steady
// state. Arg 0: clips at the output rate (mono); arg 1: 44.1 kHz stereo clips, resampled.
void mixThirtyTwoVoices(benchmark::State& state) {
    const bool resampled = state.range(0) == 1;
    const cb::AudioClipPtr clip = resampled ? toneClip(44100, 2, 440.0) : toneClip(48000, 1, 440.0);
    cb::Mixer mixer;
    for (int i = 0; i < kVoices / 2; ++i) {
        const int source = mixer.openSource();
        mixer.setVolume(source, 0.8f);
        mixer.play(source, clip, true);
        mixer.playOneShot(source, clip, 0.5f);
    }
    std::vector<float> out(kBlockFrames * cb::Mixer::kChannels);
    for (auto _ : state) {
        mixer.render(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(resampled ? "44.1 kHz stereo clips" : "48 kHz mono clips");
}

} // namespace

// One-shots of a 2 s clip end after 200 blocks, so runs stay below that per repetition.
BENCHMARK(mixThirtyTwoVoices)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(150)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
