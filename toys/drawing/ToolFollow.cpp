/*
 * Helpers called from the tools' per-frame updates. The caller owns the state they work on: the
 * ray and hit that castOnPaper fills, and the last height that setContactHeight compares and
 * updates.
 */
#include "toys/drawing/ToolFollow.h"

#include <algorithm>

#include "platform/engine/physics/Physics.h"
#include "platform/tween.h"
#include "platform/tween/TweenSystem.h"

namespace drawingtools {

bool castOnPaper(cb::World& world, cb::Ray& ray, cb::RaycastHit& hit) {
    const cb::Camera* camera = cb::Camera::main(world);
    // Without a main camera `ray` and `hit` keep their earlier values, so callers must go by the
    // result.
    if (!camera) return false;
    ray = camera->screenPointToRay(world.input().pointerScreenPoint());
    return cb::Physics::raycast(world, ray, hit) && hit.gameObject() && hit.gameObject()->name() == "sketchPaper";
}

void stepTowards(const cb::World& world, cb::Transform& tool, cb::Vec3 target) {
    const cb::Vec3 s = tool.position();
    // A 0.004 s frame covers 0.4 of the remaining way. The upper clamp keeps a long frame from
    // overshooting the target.
    tool.setPosition(s + (target - s) * std::clamp(float(world.time().deltaTime) * 100.0f, 0.0f, 1.0f));
}

void setContactHeight(cb::World& world, cb::Transform& point, float y, std::optional<float>& heading) {
    // Restarting the same 0.01 s tween every frame would change nothing.
    if (heading == y) return;
    // Must come before the new tween: an older one still running would pull the point towards its
    // own height.
    world.system<cb::TweenSystem>().kill(point.gameObject());
    cb::tween::localMoveY(point, y, 0.01);
    heading = y;
}

} // namespace drawingtools
