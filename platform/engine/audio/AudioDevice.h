#pragma once
// The sound output: an SDL audio device whose own thread pulls the mix from a Mixer.
#include <memory>
#include <string>

#include "platform/engine/audio/Mixer.h"

namespace cb {

class AudioDevice {
public:
    // Opens the default output (48 kHz stereo float) and starts pulling from `mixer`, which
    // must outlive the device. When the system's driver cannot open (no sound hardware,
    // ALSA failing) it falls back to SDL's dummy driver, and returns null when even that
    // fails; either fallback writes one log line. Main thread only.
    static std::unique_ptr<AudioDevice> open(Mixer& mixer);

    // Stops the device thread (waiting for its current callback) and closes the device.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The SDL driver in use, e.g. "pulseaudio" or "dummy".
    const std::string& driverName() const { return driverName_; }
    // Holds the output (silence, the mix does not advance) or lets it run again.
    void setPaused(bool paused);

private:
    AudioDevice(unsigned int deviceId, std::string driverName);

    unsigned int deviceId_;
    std::string driverName_;
};

} // namespace cb
