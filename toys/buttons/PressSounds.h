#pragma once
// The calls of the press toys into the scene's two sound libraries, each a little varied
// from the last: the main-voice calls play a fresh take of the clip when the library's object
// carries ClipTakes, the one-shot varies its own pitch and level. Each does nothing when the
// scene has no such library (the toys call them without a presence test). Main thread only.
#include <string_view>

// SoundManager_vesk: PlayAudio(name, loop = false).
void playOnSecondLibrary(std::string_view name);
// SoundManager_vesk: PlayIndexWiseAudio(index), a fresh take of the clip at that place.
void playIndexOnSecondLibrary(int index);
// SoundManager: PlayAudio(name, loop = false, vibration = true), so also a SoftImpact pulse.
void playOnMainLibrary(std::string_view name);
// SoundManager: PlayOneShot(name, volume), as PlayOneShotVaried.
void playOneShotOnMainLibrary(std::string_view name, float volume);
