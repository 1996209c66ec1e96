#pragma once
// The second sound library: named clips played as overlapping one-shots, clips addressed by
// list position, and a list of unnamed clips for random playback, all on one audio source.
// StopAudio silences the source until the next PlayAudio switches it back on. Toys reach
// the scene's library through Instance; it lives and dies with its scene.
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"

#include "sound/LibraryClip.h"

class SoundManager_vesk : public cb::Component {
public:
    using Clip = LibraryClip;

    // The registered library of the current scene; empty when none is alive.
    static cb::Ref<SoundManager_vesk> Instance;

    // The audio source of the same object, taken when the library is created.
    cb::Ref<cb::AudioSource> aSource;
    std::vector<Clip> clips;
    std::vector<cb::AudioClipPtr> popoPitClipslist;

    const Clip* GetClip(std::string_view name) const;
    void PlayOneShot(std::string_view name, float volume);
    // PlayOneShot with a fresh SoundVariation each call: what a toy plays for every press.
    void PlayOneShotVaried(std::string_view name, float volume);
    // Switches the source back on and plays the named clip once, overlapping; `loop` is
    // kept for later main-voice playback.
    void PlayAudio(std::string_view name, bool loop);
    // A clip of popoPitClipslist, every entry equally likely, on the main voice.
    void PlayRandomAudio();
    // clips[index] on the main voice; an index outside clips is reported and ignored.
    void PlayIndexWiseAudio(int index);
    void StopAudio();
    void PauseAudio();

    void onCreate() override;

private:
    cb::AudioSource* source() const { return aSource.get(); }
};
