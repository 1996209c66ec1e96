#pragma once
// What the drawing tools share: the pointer's ray into the 3D scene, taken only when it meets
// the object named "sketchPaper", and the frame-rate bounded step of a tool towards a target.
#include <optional>

#include "platform/engine.h"
#include "platform/engine/physics/RaycastHit.h"

namespace drawingtools {

// The hit of the main camera's ray through the pointer on "sketchPaper", or none (`ray` and
// `hit` keep the cast's values).
bool castOnPaper(cb::World& world, cb::Ray& ray, cb::RaycastHit& hit);
// Moves `tool` towards `target` by clamp01(frame time x 100) of the way: a jump at frame
// times of 0.01 s or more, that fraction of the way at shorter ones.
void stepTowards(const cb::World& world, cb::Transform& tool, cb::Vec3 target);
// Tweens `point`'s local y to `y` over 0.01 s unless `heading` (the height it was last sent
// to) is `y` already; a new height stops the tween before it.
void setContactHeight(cb::World& world, cb::Transform& point, float y, std::optional<float>& heading);

} // namespace drawingtools
