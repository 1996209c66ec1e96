/*
 * Keeps an object's effective active state, component list and place among the scene's root
 * objects in step. An object is active in the hierarchy only if its own flag and its parent's
 * effective state are both true, so changes to either go through one refresh that walks down the
 * tree.
 */
#include "platform/engine/core/GameObject.h"

#include <algorithm>

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"

namespace cb {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int l) {
    layer_ = l;
    world_->noteSceneChanged();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyRequested_) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged state ends the walk here, since the children's states depend on this one.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    world_->objectActivationChanged(*this, nowActive);
    const std::vector<Transform*> kids = transform_.children(); // hooks may reparent
    // The parent is checked again because a hook run for an earlier child may have moved this one
    // elsewhere.
    for (Transform* c : kids)
        if (c->parent() == &transform_) c->gameObject().refreshActiveInHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner must be set before registration, as the component finds its world through it.
    c->owner_ = this;
    components_.push_back(std::move(component));
    world_->registerComponent(*c);
}

void GameObject::onParentChanged() {
    auto& roots = scene_->roots_;
    const auto it = std::find(roots.begin(), roots.end(), this);
    // The root list holds just the objects without a parent; the search avoids a duplicate entry.
    if (transform_.parent() && it != roots.end()) roots.erase(it);
    if (!transform_.parent() && it == roots.end()) roots.push_back(this);
    refreshActiveInHierarchy();
}

int GameObject::rootIndex() const {
    const auto& roots = scene_->roots_;
    return int(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::setRootIndex(int index) {
    auto& roots = scene_->roots_;
    const auto it = std::find(roots.begin(), roots.end(), this);
    if (it == roots.end()) return;
    roots.erase(it);
    // The size is read after the removal: with three roots, index 5 clamps to 2, the end.
    roots.insert(roots.begin() + std::clamp(index, 0, int(roots.size())), this);
}

} // namespace cb
