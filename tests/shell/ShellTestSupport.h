#pragma once
// A portrait test world with the scenes the settings pieces move between, and taps on
// user-interface elements by name.
#include <functional>
#include <string>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/RectTransform.h"

namespace shelltest {

struct ShellWorld {
    cb::TestWorld world{cb::WorldOptions{{540, 960}, 11, "", true}, 1.0 / 60.0};

    // Registers "mainScreen", "Main" and "Toy", each built by `build` (which may be empty),
    // and opens `first`.
    void scenes(const std::function<void(cb::World&, const std::string&)>& build, const std::string& first) {
        for (const char* name : {"mainScreen", "Main", "Toy"})
            world.addScene(name, [build, name](cb::World& w) {
                if (build) build(w, name);
            });
        world.openScene(world.sceneIndex(first));
    }

    // A press and release on the centre of the active object of that name.
    void tapOn(const std::string& objectName) {
        cb::GameObject* object = world.find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        tapAt(*cb::ui::RectTransform::screenCenterOf(*object));
    }
    void tapAt(cb::Vec2 screen) {
        world.tap(screen);
        world.step(2);
    }
};

} // namespace shelltest
