#pragma once
// The main sound library of a toy scene: named clips played on one audio source, either on
// its main voice (restarting it) or as overlapping one-shots, optionally with a haptic pulse.
// Toys reach the scene's library through Instance; it lives and dies with its scene.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"

#include "sound/LibraryClip.h"

class SoundManager : public cb::Component {
public:
    using Clip = LibraryClip;

    // The registered library of the current scene; empty when none is alive.
    static cb::Ref<SoundManager> Instance;

    // The audio source of the same object, taken when the library is created.
    cb::Ref<cb::AudioSource> aSource;
    std::vector<Clip> clips;

    // Whether the main voice plays.
    bool IsPlaying() const;
    // The source's volume, 0 to 1.
    float Volume() const;
    void Volume(float value);

    // The first entry named exactly `name`, or nullptr.
    const Clip* GetClip(std::string_view name) const;
    void PlayOneShot(std::string_view name, float volume);
    // PlayOneShot with a fresh SoundVariation each call: what a toy plays for every press.
    void PlayOneShotVaried(std::string_view name, float volume);
    // Restarts the main voice with the named clip; with `vibration` also a SoftImpact pulse,
    // whether or not a sound played.
    void PlayAudio(std::string_view name, bool loop, bool vibration);
    void PlayRandomAudio();
    void StopAudio();
    void PauseAudio();

    void onCreate() override;

private:
    // The source, or nullptr when the object carries none (reported once, at creation).
    cb::AudioSource* source() const { return aSource.get(); }
};
