#pragma once
// A test world for the button toys: a perspective main camera at (0, 0, -10) looking along +z,
// both sound libraries with silent clips named after themselves, and pointer helpers that
// press and release at world points.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"
#include "tests/sound/SoundTestSupport.h"

namespace buttontest {

class ButtonWorld {
public:
    cb::TestWorld world;
    cb::Camera* camera = nullptr;

    explicit ButtonWorld(bool withLibraries = true) {
        auto& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<cb::Camera>();
        if (!withLibraries) return;
        soundtest::addLibrary<SoundManager>(world, "SoundManager",
                                            soundtest::entries({"switch", "button", "shake"}));
        soundtest::addLibrary<SoundManager_vesk>(world, "SoundManager_vesk",
                                                 soundtest::entries({"click", "click2", "boing"}));
    }

    cb::Vec2 screenOf(cb::Vec3 worldPoint) const { return cb::Vec2(camera->worldToScreenPoint(worldPoint)); }

    void pressAt(cb::Vec3 worldPoint) { world.input().pointerDown(screenOf(worldPoint)); }
    void moveTo(cb::Vec3 worldPoint) { world.input().pointerMove(screenOf(worldPoint)); }
    void releaseAt(cb::Vec3 worldPoint) { world.input().pointerUp(screenOf(worldPoint)); }
    // Press, one frame, release, one frame.
    void click(cb::Vec3 worldPoint) {
        pressAt(worldPoint);
        world.step();
        releaseAt(worldPoint);
        world.step();
    }

    std::vector<std::string> played() { return soundtest::takePlayed(world); }
};

inline cb::GameObject& boxAt(cb::World& world, const std::string& name, cb::Vec3 position, cb::Vec3 size = cb::Vec3(1),
                             cb::Transform* parent = nullptr) {
    cb::GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    object.addComponent<cb::BoxCollider>().setSize(size);
    return object;
}

} // namespace buttontest
