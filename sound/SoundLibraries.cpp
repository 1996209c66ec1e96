#include "sound/SoundLibraries.h"

#include "assets/sounds/SoundKit.h"
#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"

namespace {

cb::AudioClipPtr kitClip(const std::string& name) {
    cb::AudioClipPtr clip = cb::SoundKit::shared().clip(name);
    if (!clip) cb::logLine("The sound kit has no clip \"" + name + "\"");
    return clip;
}

cb::GameObject& libraryObject(cb::World& world, const char* name, cb::Transform* parent) {
    cb::GameObject& object = world.createObject(name, parent);
    object.addComponent<cb::AudioSource>();
    return object;
}

} // namespace

std::vector<LibraryClip> kitClips(const std::vector<std::string>& names) {
    std::vector<LibraryClip> clips;
    clips.reserve(names.size());
    for (const std::string& name : names) clips.push_back({name, kitClip(name)});
    return clips;
}

SoundManager& addSoundManager(cb::World& world, const std::vector<std::string>& names, cb::Transform* parent) {
    SoundManager* library = nullptr;
    world.buildScope([&] {
        library = &libraryObject(world, "SoundManager", parent).addComponent<SoundManager>();
        library->clips = kitClips(names);
    });
    return *library;
}

SoundManager_vesk& addSoundManagerVesk(cb::World& world, const std::vector<std::string>& names,
                                       const std::vector<std::string>& randomNames, cb::Transform* parent) {
    SoundManager_vesk* library = nullptr;
    world.buildScope([&] {
        library = &libraryObject(world, "SoundManager_vesk", parent).addComponent<SoundManager_vesk>();
        library->clips = kitClips(names);
        for (const std::string& name : randomNames) library->popoPitClipslist.push_back(kitClip(name));
    });
    return *library;
}
