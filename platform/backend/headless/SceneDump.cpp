/*
 * Walks the objects of a world and builds one JSON value from them, which write() saves to a file.
 * capture() finds the main camera once and passes it to describe() for each object, so that all
 * positions on screen come from the same camera. The registered callbacks extend this: providers
 * can replace the camera's projection of an object, and readers add fields to the entry of a
 * component.
 */
#include "platform/backend/headless/SceneDump.h"

#include <cmath>
#include <cxxabi.h>
#include <fstream>
#include <memory>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/Camera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"

namespace cb {

namespace {

// JSON has no NaN or infinity: a degenerate projection reads as no position.
nlohmann::json vectorOrNull(const std::optional<Vec3>& v) {
    if (!v || !std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z)) return nullptr;
    return nlohmann::json::array({v->x, v->y, v->z});
}

// Climbs from the object to its root and puts each parent's name in front: Ball under Toys becomes
// "Toys/Ball". Names are not escaped, and siblings with the same name share a path.
std::string hierarchyPath(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

} // namespace

void SceneDump::addScreenPointProvider(ScreenPointProvider provider) { providers_.push_back(std::move(provider)); }

void SceneDump::addStateReader(StateReader reader) { readers_.push_back(std::move(reader)); }

std::string SceneDump::typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must go back through free, not
    // delete. If it fails, the mangled name is used as it is.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only a prefix is removed: "cb::ui::Text" becomes "ui::Text".
    if (name.starts_with("cb::")) name.erase(0, 4);
    return name;
}

nlohmann::json SceneDump::components(const GameObject& object) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Component* c : object.getComponents<Component>()) {
        nlohmann::json entry = {{"type", typeName(*c)}, {"enabled", c->enabled()}};
        // The readers share one entry, so a later reader that sets the same key overwrites what an
        // earlier one wrote.
        for (const StateReader& read : readers_) read(*c, entry);
        list.push_back(std::move(entry));
    }
    return list;
}

std::optional<Vec3> SceneDump::screenPoint(const GameObject& object, const Camera* mainCamera) const {
    // A provider's point is flat, so its depth is given as 0. It is also used when there is no
    // camera, which is why the camera is tested only afterwards.
    for (const ScreenPointProvider& provider : providers_)
        if (const std::optional<Vec2> point = provider(object)) return Vec3(*point, 0.0f);
    if (!mainCamera) return std::nullopt;
    return mainCamera->worldToScreenPoint(object.transform().position());
}

nlohmann::json SceneDump::describe(const World& world, const GameObject& object, const Camera* mainCamera) const {
    // "kept" compares the addresses of scenes: it is true for an object whose scene is not the
    // active one.
    return {
        {"name", object.name()},
        {"path", hierarchyPath(object)},
        {"tag", object.tag()},
        {"layer", object.layer()},
        {"activeSelf", object.activeSelf()},
        {"activeInHierarchy", object.activeInHierarchy()},
        {"kept", &object.scene() != &world.activeScene()},
        {"worldPosition", vectorOrNull(object.transform().position())},
        {"screenPosition", vectorOrNull(screenPoint(object, mainCamera))},
        {"localRotation", vectorOrNull(object.transform().localEulerAngles())},
        {"worldRotation", vectorOrNull(object.transform().eulerAngles())},
        {"localScale", vectorOrNull(object.transform().localScale())},
        {"components", components(object)},
    };
}

nlohmann::json SceneDump::capture(const World& world) const {
    const Camera* mainCamera = Camera::main(world);
    nlohmann::json objects = nlohmann::json::array();
    world.forEachObject([&](GameObject& object) { objects.push_back(describe(world, object, mainCamera)); });
    const Scene& scene = world.activeScene();
    return {
        {"frame", world.time().frameCount},
        {"time", world.time().time},
        {"realTime", world.time().unscaledTime},
        {"screen", {world.screenSize().x, world.screenSize().y}},
        {"scene", {{"index", scene.buildIndex()}, {"name", scene.name()}}},
        {"mainCamera", mainCamera ? nlohmann::json(mainCamera->gameObject().name()) : nlohmann::json(nullptr)},
        {"objects", std::move(objects)},
    };
}

bool SceneDump::write(const World& world, const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << capture(world).dump(2) << '\n';
    out.flush();
    // One test covers opening, writing and flushing, since a stream stays failed after an error.
    // The flush has to come first, because buffered bytes can still fail to reach the file.
    if (!out) {
        logLine("Cannot write the scene dump: " + path);
        return false;
    }
    return true;
}

} // namespace cb
