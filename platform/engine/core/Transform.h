#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Euler angles are degrees applied Z, then X, then Y. Every GameObject has exactly one
// Transform, owned by the object; children are kept in sibling order.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Object.h"

namespace cb {

class GameObject;

enum class Space { Self, World };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy. setParent keeps the world pose when worldPositionStays is true, else the
    // local pose. A parent that would make a cycle (itself or a descendant) is refused.
    Transform* parent() const { return parent_; }
    bool setParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    // nullptr when out of range.
    Transform* child(int index) const;
    // Direct child by exact name; "a/b" walks down a path. nullptr when absent.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void detachChildren();
    bool isChildOf(const Transform& other) const;

    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }

    // World pose.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(eulerToQuat(degrees)); }
    // Approximate world scale (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    void translate(Vec3 delta, Space space = Space::Self);
    // Rotates by `degrees` about `axis`, given in local (Self) or world coordinates.
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    // Rotates by Euler angles (Z, then X, then Y) in the given space.
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    // Turns forward towards a world point.
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 transformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
    Vec3 inverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

    // Increases whenever the world pose of this transform changes (own or a parent's
    // change); physics and rendering compare it to know what to sync.
    uint64_t worldVersion() const { return worldVersion_; }

private:
    friend class GameObject;
    friend class World;
    void markWorldDirty();
    void removeChild(Transform* c);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    uint64_t worldVersion_ = 1;
};

} // namespace cb
