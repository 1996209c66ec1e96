#include "scenes/ContactShadow.h"

namespace cb {

void ContactShadow::onUpdate() {
    GameObject* followed = target.get();
    if (!followed) {
        gameObject().setActive(false);
        return;
    }
    transform().setPosition(followed->transform().position() + offset);
}

} // namespace cb
