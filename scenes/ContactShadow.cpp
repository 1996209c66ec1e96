/*
 * Copies a followed object's position plus an offset every frame; once switched off, nothing here
 * reactivates it.
 */
#include "scenes/ContactShadow.h"

namespace cb {

void ContactShadow::onUpdate() {
    GameObject* followed = target.get();
    if (!followed) {
        gameObject().setActive(false);
        return;
    }
    Vec3 at = followed->transform().position() + offset;
    if (keepHeight) at.y = transform().position().y;
    transform().setPosition(at);
}

} // namespace cb
