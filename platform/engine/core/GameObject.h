#pragma once
// A scene object: name, tag, layer, active flag, one Transform and its components.
// Objects are created through the World (or a Scene) and owned by it; gameplay code keeps
// Ref<GameObject> across frames, never raw pointers.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"

namespace cb {

class Scene;
class World;

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
} // namespace Layers

class GameObject : public Object {
public:
    GameObject(World& world, Scene& scene, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs onCreate (first time) and onEnable, deactivation onDisable and ends
    // the timed sequences of every component below, at once.
    void setActive(bool active);
    // True once destroy() or destroyImmediate() was called on it.
    bool destroyRequested() const { return destroyRequested_; }

    // Adds a component. Outside a scene load or template build its onCreate and onEnable
    // run at once (if the object is active); inside one they run when the build ends.
    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // The first live component of type T for which `pred(T&)` holds, or nullptr; builds no list.
    template <class T, class P>
    T* findComponent(P&& pred) const;
    // Calls `visit(T&)` for each live component of type T, in order, without building a list.
    // Components the visitor adds are visited too; it must not destroy any at once.
    template <class T, class F>
    void forEachComponent(F&& visit) const;
    // Depth-first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object, then each parent in turn.
    template <class T>
    T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and every descendant depth-first in sibling order.
    template <class F>
    void forEachInHierarchy(F&& visit, bool includeInactive = true);

private:
    friend class Transform;
    friend class World;
    friend class Scene;

    void attach(std::unique_ptr<Component> component);
    void onParentChanged();
    void refreshActiveInHierarchy();
    int rootIndex() const;
    void setRootIndex(int index);

    World* world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = Layers::Default;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from cb::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
    return out;
}

template <class T, class P>
T* GameObject::findComponent(P&& pred) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* t = dynamic_cast<T*>(components_[i].get()); t && components_[i]->alive() && pred(*t)) return t;
    return nullptr;
}

template <class T, class F>
void GameObject::forEachComponent(F&& visit) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* t = dynamic_cast<T*>(components_[i].get()); t && components_[i]->alive()) visit(*t);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* c : transform_.children())
        if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto collect = [&](auto& self, const GameObject& obj) -> void {
        if (!includeInactive && !obj.activeInHierarchy_) return;
        for (T* t : obj.getComponents<T>()) out.push_back(t);
        for (Transform* c : obj.transform_.children()) self(self, c->gameObject());
    };
    collect(collect, *this);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
}

template <class F>
void GameObject::forEachInHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    // Copy: the visitor may reparent or destroy.
    const std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids) c->gameObject().forEachInHierarchy(visit, includeInactive);
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

inline Transform& Component::transform() const { return owner_->transform(); }
inline World& Component::world() const { return owner_->world(); }

} // namespace cb
