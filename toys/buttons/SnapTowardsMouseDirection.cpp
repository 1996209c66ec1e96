/*
 * Follows a held pointer and compares its vertical travel since the press with zDist. The press
 * records the lever's local position and the pointer's offset from it; each update subtracts that
 * offset, and jumpTo moves the lever when a threshold is passed.
 */
#include "toys/buttons/SnapTowardsMouseDirection.h"

#include <glm/geometric.hpp>

#include "toys/buttons/PressSounds.h"

bool SnapTowardsMouseDirection::rotatedPointer(cb::Vec3& r) const {
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera) return false;
    const float depth = glm::distance(transform().position(), camera->transform().position());
    const cb::Vec3 w = camera->screenToWorldPoint({world().input().pointerPosition(), depth});
    r = transform().transformDirection(w);
    return true;
}

void SnapTowardsMouseDirection::onPointerDown() {
    isPressing = true;
    const cb::Vec3 local = transform().localPosition();
    cb::Vec3 r{0};
    // Without a main camera the lever's own position stands in, which makes the offset zero.
    if (!rotatedPointer(r)) r = local;
    currentMousePosition = {local.x, r.y, local.z};
    offset = currentMousePosition - local;
    MouseStartPosition = local;
}

void SnapTowardsMouseDirection::onUpdate() {
    if (!isPressing) return;
    cb::Vec3 r{0};
    if (!rotatedPointer(r)) return;
    const cb::Vec3 local = transform().localPosition();
    // At a press with local y 0.5 and r.y 2.0 the offset is 1.5; when r.y reaches 2.3, y is 0.8, a
    // travel of 0.3.
    currentMousePosition = {local.x, r.y - offset.y, local.z};
    const float y = currentMousePosition.y;
    if (y - MouseStartPosition.y > zDist)
        jumpTo(max);
    else if (MouseStartPosition.y - y > zDist)
        jumpTo(min);
}

// A pointer held past the threshold asks for the same position every frame: only a change
// of position moves the lever and clicks.
void SnapTowardsMouseDirection::jumpTo(float y) {
    const cb::Vec3 local = transform().localPosition();
    if (local.y == y) return;
    transform().setLocalPosition({local.x, y, local.z});
    playOnMainLibrary("switch");
}
