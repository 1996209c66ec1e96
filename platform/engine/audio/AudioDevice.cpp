/*
 * Connects a Mixer to SDL's sound output. Opening tries the system's driver, then the dummy one,
 * and a successful open keeps one audio subsystem start that the destructor gives back. Once the
 * device is unpaused, SDL's audio thread calls into the mixer for each buffer while the main
 * thread goes on running.
 */
#include "platform/engine/audio/AudioDevice.h"

#include <SDL.h>
#include <string>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

constexpr Uint16 kDeviceBufferFrames = 512; // about 11 ms at 48 kHz

// Runs on SDL's audio thread.
void pullMix(void* userData, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userData);
    // A frame holds one float per channel, so in stereo 4096 bytes are 512 frames.
    const size_t frames = size_t(bytes) / (sizeof(float) * Mixer::kChannels);
    mixer->render(reinterpret_cast<float*>(stream), frames);
}

// Starts SDL's audio subsystem on `driver` (null: SDL's own choice) and opens the default
// output. Returns 0 and leaves the subsystem shut when either step fails.
SDL_AudioDeviceID openOn(const char* driver, Mixer& mixer) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = pullMix;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // Passing 0 for the allowed changes makes SDL convert for the hardware, so pullMix can count
    // on the requested format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Mixer& mixer) {
    SDL_AudioDeviceID id = openOn(nullptr, mixer);
    if (id == 0) {
        // Copied now because the second attempt can overwrite SDL's error text.
        const std::string reason = SDL_GetError();
        id = openOn("dummy", mixer);
        logLine(id != 0 ? "Audio device unavailable (" + reason + "); using the dummy audio driver"
                        : "Audio device unavailable (" + reason + "); running without sound output");
        if (id == 0) return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<AudioDevice> device(new AudioDevice(id, driver != nullptr ? driver : ""));
    // SDL opens devices paused; callbacks start here.
    SDL_PauseAudioDevice(id, 0);
    return device;
}

AudioDevice::AudioDevice(unsigned int deviceId, std::string driverName)
    : deviceId_(deviceId), driverName_(std::move(driverName)) {}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(deviceId_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setPaused(bool paused) { SDL_PauseAudioDevice(deviceId_, paused ? 1 : 0); }

} // namespace cb
