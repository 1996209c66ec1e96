/*
 * Derives a hit's object and body from its collider on each call, giving nullptr when there is
 * none.
 */
#include "platform/engine/physics/RaycastHit.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"

namespace cb {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

} // namespace cb
