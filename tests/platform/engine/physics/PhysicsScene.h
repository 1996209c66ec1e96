#pragma once
// Small scene builders shared by the physics tests.
#include <string>
#include <vector>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Rigidbody.h"

namespace cb::test {

// Frames exactly one physics step long.
constexpr double kFrame = 0.02;

inline GameObject& boxAt(World& w, const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
}

inline GameObject& bodyAt(World& w, const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
    GameObject& o = boxAt(w, name, position, size);
    o.addComponent<Rigidbody>();
    return o;
}

// A camera at `position` looking along +Z, tagged as the main camera.
inline Camera& mainCamera(World& w, Vec3 position, bool orthographic) {
    GameObject& o = w.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    Camera& c = o.addComponent<Camera>();
    c.orthographic = orthographic;
    return c;
}

// Records every hook the physics system calls, with the other object's name.
class Recorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Vec3 normal{0}; // of the last collision, 3D or 2D
    void onCollisionEnter(const Collision& c) override {
        normal = c.normal;
        note("collision " + c.gameObject->name());
    }
    void onTriggerEnter(Collider& other) override { note("trigger " + other.gameObject().name()); }
    void onCollisionEnter2D(const Collision2D& c) override {
        normal = Vec3(c.normal, 0);
        note("collision2D " + c.gameObject->name());
    }
    void onTriggerEnter2D(Collider2D& other) override { note("trigger2D " + other.gameObject().name()); }
    void onPointerDown() override { note("down"); }
    void onPointerUp() override { note("up"); }

private:
    void note(const std::string& what) {
        if (log) log->push_back(gameObject().name() + ": " + what);
    }
};

} // namespace cb::test
