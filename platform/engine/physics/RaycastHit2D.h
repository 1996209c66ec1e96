#pragma once
// The hit record of a 2D point or ray cast: the collider hit (or none) and its object.
// A scratch value: it names scene objects only until the frame ends.
#include "platform/engine/base/Math.h"

namespace cb {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr; // nullptr: nothing was hit
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Rigidbody2D* rigidbody() const;
};

} // namespace cb
