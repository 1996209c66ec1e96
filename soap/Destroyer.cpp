/*
 * Destroys the object of each collision unless that object itself carries a KnifeControl.
 */
#include "soap/Destroyer.h"

#include "soap/KnifeControl.h"

void Destroyer::onCollisionEnter(const cb::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->getComponent<KnifeControl>()) return;
    world().destroy(*collision.gameObject);
}
