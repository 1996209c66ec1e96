#pragma once
// What the components of an object learn when one of its colliders starts touching another
// (onCollisionEnter). The pointers are valid for the duration of the call.
#include "platform/engine/base/Math.h"

namespace cb {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // the other collider's body, or nullptr
    GameObject* gameObject = nullptr; // the other collider's object
    Vec3 point{0};                    // the deepest contact point
    Vec3 normal{0};                   // from the other collider towards this object's
};

} // namespace cb
