#pragma once
// What the components of an object learn when one of its 2D colliders starts touching
// another (onCollisionEnter2D). The pointers are valid for the duration of the call.
#include "platform/engine/base/Math.h"

namespace cb {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;   // the other collider
    Rigidbody2D* rigidbody = nullptr; // the other collider's body, or nullptr
    GameObject* gameObject = nullptr; // the other collider's object
    Vec2 point{0};                    // a contact point
    Vec2 normal{0};                   // from the other collider towards this object's
};

} // namespace cb
