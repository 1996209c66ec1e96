#pragma once
// A loaded scene: the objects it owns and its root objects in order. Scenes are made and
// replaced by the World (see World::loadScene); gameplay code only reads them.
#include <memory>
#include <string>
#include <vector>

namespace cb {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Index in the build's scene list; -1 for the scene of kept objects.
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_; // every object of the scene, any depth
    std::vector<GameObject*> roots_;
};

} // namespace cb
