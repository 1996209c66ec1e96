#pragma once
// The hit record of a 3D ray cast: the collider hit, its object, the point and the distance
// along the ray. A scratch value: it names scene objects only until the frame ends.
#include "platform/engine/base/Math.h"

namespace cb {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    // The collider's object and body (nullptr without a collider or a body).
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

} // namespace cb
