/*
 * Keeps local poses and parent links, and derives world poses from them. A setter writes the local
 * value and calls markWorldDirty, which flags the whole subtree; localToWorldMatrix rebuilds the
 * cached matrix on the next read, parents first. World-space setters convert into the parent's
 * space and then go through the local setters. Rotation and scale are composed up the parent chain
 * rather than read from the matrix.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"

namespace cb {

bool Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // A cycle would make root, isChildOf and the matrix recursion run without end.
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return false;
    // The world pose is read before relinking, because these getters go through parent_.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) parent_->removeChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        worldDirty_ = true;
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // Magnitude and sign are handled apart so that a zero parent scale never divides by zero.
        // World 6 under parent -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6 again.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-12f)) * glm::sign(parentScale + Vec3(1e-30f));
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    }
    markWorldDirty();
    owner_->onParentChanged();
    return true;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

// Each pass takes one name off the path and moves to the first child that has it, without trying
// later siblings of the same name. An empty path gives nullptr, not this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::siblingIndex() const {
    if (!parent_) return owner_->rootIndex();
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return owner_->setRootIndex(index);
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped against the list without this child: moving a to 2 in [a, b, c] leaves [b, c] and
    // inserts at its end. The huge index of setAsLastSibling lands there too.
    const size_t at = size_t(std::clamp(index, 0, int(list.size())));
    list.insert(list.begin() + std::ptrdiff_t(at), this);
}

void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->setParent(nullptr, true);
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::removeChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markWorldDirty();
}

void Transform::setLocalRotation(Quat q) {
    // Normalizing here stops repeated rotate calls from drifting away from unit length.
    localRotation_ = glm::normalize(q);
    markWorldDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markWorldDirty();
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::translate(Vec3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const float len = glm::length(axis);
    if (len < 1e-12f) return;
    const Quat delta = glm::angleAxis(degrees * kDegToRad, axis / len);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * delta);
    else
        setRotation(delta * rotation());
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat delta = eulerToQuat(eulerDegrees);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * delta);
    else
        setRotation(delta * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-9f) return;
    setRotation(lookRotation(dir, worldUp));
}

const Mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                           glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::markWorldDirty() {
    // In the recursion below the parent is already dirty, so the world is told at most once per
    // call, not once per descendant.
    if (!parent_ || !parent_->worldDirty_) owner_->world().noteSceneChanged();
    worldDirty_ = true;
    ++worldVersion_;
    // Descendants that are already dirty are visited too, since worldVersion_ must rise on each
    // change for those who compare it.
    for (Transform* c : children_) c->markWorldDirty();
}

} // namespace cb
