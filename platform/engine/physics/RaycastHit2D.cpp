/*
 * Looks up the object and body behind a 2D hit through its collider; an empty hit yields nullptr.
 */
#include "platform/engine/physics/RaycastHit2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"

namespace cb {

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

} // namespace cb
