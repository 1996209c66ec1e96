/*
 * Looks up the target's body on each press and zeroes its velocities; without a target or body,
 * the press does nothing.
 */
#include "toys/spinners/Spinner.h"

#include "platform/engine/physics/Rigidbody.h"

void Spinner::onPointerDown() {
    cb::Rigidbody* body = SPINNER ? SPINNER->getComponent<cb::Rigidbody>() : nullptr;
    if (!body) return;
    body->setVelocity(cb::Vec3(0));
    body->setAngularVelocity(cb::Vec3(0));
}
