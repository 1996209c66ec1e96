#pragma once
// A template (prefab): a factory that builds a fresh object tree under a new root object.
// World::instantiate makes the root, runs `build` on it inside a build scope (so the hooks
// of everything it adds run after the whole tree exists) and returns the root.
#include <functional>
#include <string>

namespace cb {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return bool(build); }
};

} // namespace cb
