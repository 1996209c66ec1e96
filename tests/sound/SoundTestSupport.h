#pragma once
// A test world with a sound library of short silent clips whose names are their own.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"

#include "sound/LibraryClip.h"

namespace soundtest {

inline cb::AudioClipPtr clip(const std::string& name, double seconds = 1.0) {
    auto c = std::make_shared<cb::AudioClip>();
    c->name = name;
    c->samples.assign(size_t(std::lround(seconds * c->sampleRate)), 0.0f);
    return c;
}

inline std::vector<LibraryClip> entries(const std::vector<std::string>& names) {
    std::vector<LibraryClip> out;
    for (const std::string& n : names) out.push_back({n, clip(n)});
    return out;
}

// A library object: an audio source, then the library, created once both exist.
template <class Library>
Library& addLibrary(cb::World& world, const std::string& objectName, std::vector<LibraryClip> clips = {}) {
    Library* library = nullptr;
    world.buildScope([&] {
        cb::GameObject& object = world.createObject(objectName);
        object.addComponent<cb::AudioSource>();
        library = &object.addComponent<Library>();
        library->clips = std::move(clips);
    });
    return *library;
}

// What started playing since the last call: clip names, one-shots marked with a '+'.
inline std::vector<std::string> takePlayed(cb::World& world) {
    cb::AudioSystem& audio = world.system<cb::AudioSystem>();
    std::vector<std::string> out;
    for (const auto& sound : audio.played()) out.push_back((sound.oneShot ? "+" : "") + sound.clip);
    audio.clearPlayed();
    return out;
}

using Played = std::vector<std::string>;

} // namespace soundtest
