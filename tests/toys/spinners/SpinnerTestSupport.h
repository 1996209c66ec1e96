#pragma once
// A test world for the spinning toys: a perspective main camera ten units in front of the
// spinner's pin point, looking at it along +z, and the main sound library with a long
// "spinner" clip, so that a started whirr keeps playing for the whole test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "sound/SoundManager.h"

namespace spinner_test {

inline constexpr cb::Vec3 kPin{0.0f, 4.12f, 4.36f};

inline cb::AudioClipPtr silentClip(const char* name, float seconds) {
    auto clip = std::make_shared<cb::AudioClip>();
    clip->name = name;
    clip->samples.assign(size_t(48000 * seconds), 0.05f);
    return clip;
}

class SpinnerWorld : public ::testing::Test {
protected:
    cb::TestWorld world;
    cb::Camera* camera = nullptr;
    SoundManager* library = nullptr;

    SpinnerWorld() {
        auto& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition(kPin - cb::Vec3(0, 0, 10));
        camera = &cam.addComponent<cb::Camera>();
        auto& sounds = world.createObject("SoundManager");
        sounds.addComponent<cb::AudioSource>();
        library = &sounds.addComponent<SoundManager>();
        library->clips.push_back({"spinner", silentClip("spinner", 30)});
    }

    cb::Vec2 screenOf(cb::Vec3 p) const { return cb::Vec2(camera->worldToScreenPoint(p)); }

    // A free body of radius `radius` at `position`: no gravity, no damping.
    cb::GameObject& body(const std::string& name, cb::Vec3 position, float radius = 1.0f) {
        auto& object = world.createObject(name);
        object.transform().setPosition(position);
        object.addComponent<cb::SphereCollider>().setRadius(radius);
        auto& rb = object.addComponent<cb::Rigidbody>();
        rb.setUseGravity(false);
        rb.setAngularDrag(0);
        return object;
    }

    // The pointer goes down at `from`, moves to `to` over `frames` frames and lifts there.
    void pointerSwipe(cb::Vec2 from, cb::Vec2 to, int frames = 4) {
        world.input().pointerDown(from);
        world.step();
        for (int i = 1; i <= frames; ++i) {
            world.input().pointerMove(glm::mix(from, to, float(i) / float(frames)));
            world.step();
        }
        world.input().pointerUp(to);
        world.step();
    }
};

} // namespace spinner_test
