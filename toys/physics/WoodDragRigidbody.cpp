/*
 * Supplies DragServo's pick: the main camera finds the piece, while the grab depth is measured
 * from targetCamera, which the servo uses to follow the finger.
 */
#include "toys/physics/WoodDragRigidbody.h"

#include <glm/geometric.hpp>

cb::Rigidbody2D* WoodDragRigidbody::pick() {
    const cb::Vec3 pointer = world().input().pointerScreenPoint();
    const cb::Camera* main = cb::Camera::main(world());
    if (!main) return nullptr;
    const cb::Vec2 point(main->screenToWorldPoint(pointer));
    cb::Collider2D* collider = cb::Physics2D::overlapPoint(world(), point);
    if (!collider) return nullptr;
    cb::GameObject& picked = collider->gameObject();
    cb::Rigidbody2D* body = picked.getComponent<cb::Rigidbody2D>();
    // The servo calls pick only with targetCamera set, so it is not tested here. A collider
    // without a body records no grab.
    if (body) grab(picked, glm::distance(targetCamera->screenPointToRay(pointer).origin, cb::Vec3(point, 0)));
    return body;
}
