#pragma once
// Scene-builder helpers: a sound library object filled by name from the game's sound kit.
// Each call makes a root object (or a child of `parent`) carrying an audio source and the
// library, with one entry per name in the given order. A name the kit lacks becomes an
// entry without a clip (silent, as the libraries treat it) and is reported once. The
// library is created once it is filled; a second library of a class removes itself then, so
// the returned component may already be destroyed (alive() false).
//
// Main thread, while a scene is being built or at any time after.
#include <string>
#include <vector>

#include "sound/LibraryClip.h"

class SoundManager;
class SoundManager_vesk;
namespace cb {
class Transform;
class World;
} // namespace cb

// The kit's clip for every name, as library entries.
std::vector<LibraryClip> kitClips(const std::vector<std::string>& names);

// "SoundManager" with `names` as its clips.
SoundManager& addSoundManager(cb::World& world, const std::vector<std::string>& names, cb::Transform* parent = nullptr);

// "SoundManager_vesk" with `names` as its clips and `randomNames` as popoPitClipslist.
SoundManager_vesk& addSoundManagerVesk(cb::World& world, const std::vector<std::string>& names,
                                       const std::vector<std::string>& randomNames = {},
                                       cb::Transform* parent = nullptr);
