/*
 * A collider attached to a rigid body is judged by the tag and position of the body's object, a
 * lone collider by its own.
 */
#include "soap/ControlledParticles.h"

#include "soap/ParticleControl.h"

void ControlledParticles::onTriggerEnter2D(cb::Collider2D& other) {
    cb::Rigidbody2D* body = other.attachedRigidbody();
    const cb::GameObject& bodyObject = body ? body->gameObject() : other.gameObject();
    if (!bodyObject.compareTag("Coin")) return;
    const cb::Vec3 position = bodyObject.transform().position();
    ParticleControl::PlayControlParticles(world(), {position.x, position.y}, targetForParticles);
}
