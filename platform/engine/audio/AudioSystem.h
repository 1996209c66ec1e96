#pragma once
// The world's audio: the mixer, the sources that can sound (every enabled audio source on
// an active object of a loaded scene) and the clock that moves playback on.
//
// In the app the mixer plays on the SDL audio device, on the device's own thread. In
// headless worlds, and in the app when no device can be opened, there is no device and the
// frame clock moves playback on instead: each frame's render step advances it by the
// frame's real duration. Main thread only.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/Mixer.h"
#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/resources/AudioClip.h"

namespace cb {

class AudioDevice;
class AudioSource;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // True when sound goes to a device (and the frame clock leaves playback alone).
    bool hasDevice() const { return device_ != nullptr; }

    // Sources on active objects of all loaded scenes whose component is enabled, in the
    // order they were enabled.
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // One sound that started: what tests and automation read back.
    struct PlayedSound {
        std::string clip;
        std::string object;
        bool oneShot = false;
        float volumeScale = 1.0f;
        float pitch = 1.0f; // playback rate asked for, 1 = the clip's own
        double time = 0.0;  // game time of the frame it started in
    };
    // How a sound was started, for the record.
    struct PlayKind {
        bool oneShot = false;
        float volumeScale = 1.0f;
        float pitch = 1.0f;
    };
    // The newest sounds started, oldest first (bounded).
    const std::deque<PlayedSound>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

    void render() override;
    void applicationPaused(bool paused) override;

    // For AudioSource: its voices, its registration from onEnable and onDisable, and the
    // record of what it played.
    Mixer& mixer() { return mixer_; }
    void add(AudioSource& source);
    void remove(AudioSource& source);
    void recordPlay(const AudioSource& source, const AudioClip& clip, const PlayKind& kind);

private:
    static constexpr size_t kPlayedLimit = 4096;

    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_; // after mixer_: closes before it
    std::vector<AudioSource*> sources_;
    std::deque<PlayedSound> played_;
};

} // namespace cb
