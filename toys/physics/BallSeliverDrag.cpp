/*
 * Casts a ray from targetCamera through the pointer and, if the object hit carries a rigid body,
 * grabs it together with the hit's distance from the ray's origin.
 */
#include "toys/physics/BallSeliverDrag.h"

#include <glm/geometric.hpp>

cb::Rigidbody* BallSeliverDrag::pick() {
    const cb::Ray ray = targetCamera->screenPointToRay(world().input().pointerScreenPoint());
    cb::RaycastHit hit;
    if (!cb::Physics::raycast(world(), ray, hit)) return nullptr;
    cb::GameObject& picked = hit.collider->gameObject();
    cb::Rigidbody* body = picked.getComponent<cb::Rigidbody>();
    if (body) grab(picked, glm::distance(ray.origin, hit.point));
    return body;
}
