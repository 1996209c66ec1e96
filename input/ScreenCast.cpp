/*
 * Has a camera turn the screen point into a world point or ray and passes that to the physics
 * queries, looking the main camera up on each call unless the caller supplies one.
 */
#include "input/ScreenCast.h"

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"

namespace cb {

bool ScreenCast::toWorldPoint(World& world, Vec3 screenPoint, Vec3& worldPoint) {
    const Camera* camera = Camera::main(world);
    if (!camera) return false;
    worldPoint = camera->screenToWorldPoint(screenPoint);
    return true;
}

bool ScreenCast::toWorldRay(World& world, Vec3 screenPoint, Ray& ray) {
    const Camera* camera = Camera::main(world);
    if (!camera) return false;
    ray = camera->screenPointToRay(screenPoint);
    return true;
}

bool ScreenCast::raycast(World& world, Vec3 screenPoint, Ray& ray, RaycastHit& hit, float maxDistance) {
    const Camera* camera = Camera::main(world);
    // Without a camera this stops before the cast, leaving ray and hit as the caller had them.
    return camera && raycast(*camera, screenPoint, ray, hit, maxDistance);
}

bool ScreenCast::raycast(const Camera& camera, Vec3 screenPoint, Ray& ray, RaycastHit& hit, float maxDistance) {
    // Written before the query, so the caller has the ray even when nothing is hit.
    ray = camera.screenPointToRay(screenPoint);
    return Physics::raycast(camera.world(), ray, hit, maxDistance);
}

RaycastHit2D ScreenCast::pointCast(World& world, Vec3 screenPoint) {
    Vec3 point;
    if (!toWorldPoint(world, screenPoint, point)) return {};
    // The zero direction makes this a test of one point.
    return Physics2D::raycast(world, Vec2(point), Vec2(0));
}

} // namespace cb
