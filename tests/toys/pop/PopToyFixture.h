#pragma once
// What the press-and-pop toy tests share: a camera looking along +z at the plane z = 0, the
// sound libraries with silent clips of the names the toys ask for, and read-back of what
// was played.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/TestWorld.h"

namespace cb::testing {

// "Main Camera" at z = -10, orthographic (half height `halfHeight`) or perspective.
inline Camera& addTestCamera(TestWorld& world, bool orthographic = true, float halfHeight = 6.0f) {
    GameObject& object = world.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    Camera& camera = object.addComponent<Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = halfHeight;
    return camera;
}

// A clip of `seconds` of quiet noise named `name`.
inline AudioClipPtr testClip(const std::string& name, double seconds = 0.1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(size_t(seconds * 48000.0), 0.1f);
    return clip;
}

// A library of class `Library` (SoundManager or SoundManager_vesk) with one clip per name.
template <class Library>
Library& addTestLibrary(TestWorld& world, const std::vector<std::string>& names, double seconds = 0.1) {
    GameObject& object = world.createObject("Library");
    object.addComponent<AudioSource>();
    Library* library = nullptr;
    world.buildScope([&] {
        library = &object.addComponent<Library>();
        for (const std::string& name : names) library->clips.push_back({name, testClip(name, seconds)});
    });
    return *library;
}

// Sounds of clip `clip` started so far (oneShot: only one-shots, or only main-voice plays).
inline size_t playsOf(TestWorld& world, const std::string& clip) {
    const auto& played = world.system<AudioSystem>().played();
    return size_t(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
}

inline Vec2 screenOf(const Camera& camera, Vec3 world) { return Vec2(camera.worldToScreenPoint(world)); }

} // namespace cb::testing
