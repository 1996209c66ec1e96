#pragma once
// A test world with a perspective main camera at the origin looking along +z, and helpers
// that move a finger along a straight line one frame at a time.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "platform/gestures.h"

namespace gesture_test {

class GestureWorld : public ::testing::Test {
protected:
    cb::TestWorld world;
    cb::Camera* camera = nullptr;

    GestureWorld() {
        auto& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<cb::Camera>();
    }

    cb::Gestures& gestures() { return world.system<cb::Gestures>(); }
    cb::Vec2 screenOf(cb::Vec3 p) const { return cb::Vec2(camera->worldToScreenPoint(p)); }

    // Finger `id` touches down at `from`, reaches `to` in `frames` equal steps and lifts
    // in the frame it arrives.
    void swipe(int id, cb::Vec2 from, cb::Vec2 to, int frames) {
        world.touch(id, from);
        world.step();
        for (int i = 1; i <= frames; ++i) {
            world.moveTouch(id, glm::mix(from, to, float(i) / float(frames)));
            if (i == frames) world.lift(id);
            world.step();
        }
        world.step(); // the finger leaves the list
    }

    // An interface panel of `size` canvas units in the middle of the screen.
    void addPanel(cb::Vec2 size) {
        auto& canvas = world.createObject("Canvas");
        canvas.addComponent<cb::ui::Canvas>();
        auto& panel = world.createObject("Panel", &canvas.transform());
        cb::ui::RectTransform::of(panel).sizeDelta = size;
        panel.addComponent<cb::ui::Image>();
        world.step();
    }
};

// A unit box collider standing at `position`.
inline cb::GameObject& box(cb::TestWorld& world, const std::string& name, cb::Vec3 position) {
    auto& obj = world.createObject(name);
    obj.transform().setPosition(position);
    obj.addComponent<cb::BoxCollider>();
    return obj;
}

} // namespace gesture_test
