/*
 * Compares the area's screen rectangle with the last one handled on every frame, and places the
 * object again only when it differs. Placement turns two opposite corners of the area into world
 * points at the set depth and derives scale and position from them.
 */
#include "soap/ScreenAreaFit.h"

#include <algorithm>

namespace {
bool sameRect(const cb::Rect& a, const cb::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void ScreenAreaFit::onUpdate() {
    const cb::Camera* camera = cb::Camera::main(world());
    // Nothing is marked as placed here, so the next frame tries again.
    if (!camera || !area) return;
    const cb::Rect screen = area->screenRect();
    if (placed_ && sameRect(screen, placedFor_)) return;
    place(*camera, screen);
    placed_ = true;
    placedFor_ = screen;
}

void ScreenAreaFit::place(const cb::Camera& camera, const cb::Rect& screen) {
    const cb::Vec3 low = camera.screenToWorldPoint({screen.x, screen.y, depth});
    const cb::Vec3 high = camera.screenToWorldPoint({screen.x + screen.width, screen.y + screen.height, depth});
    const cb::Quat turn = camera.transform().rotation();
    const cb::Vec3 right = turn * cb::Vec3(1, 0, 0), up = turn * cb::Vec3(0, 1, 0);
    // Splitting the diagonal along the camera's own axes gives the area's width and height however
    // the camera is turned.
    const cb::Vec2 room{glm::dot(high - low, right), glm::dot(high - low, up)};
    const cb::Vec2 extent = extentMax - extentMin;
    // Phrased as a negation so that a NaN is refused too; the object then keeps its last
    // placement.
    if (!(room.x > 0 && room.y > 0 && extent.x > 0 && extent.y > 0)) return;
    // Room of 4 by 3 for an extent of 2 by 1 gives min(2, 3) = 2, so the object fills 4 by 2.
    const float scale = std::min(room.x / extent.x, room.y / extent.y);
    // The extent need not be centred on the object's origin: from (0, 0) to (2, 1) at scale 2 the
    // middle is (2, 1), and the origin is moved back by that much.
    const cb::Vec2 middle = (extentMin + extentMax) * 0.5f * scale;
    transform().setPosition((low + high) * 0.5f - right * middle.x - up * middle.y);
    transform().setRotation(turn);
    transform().setLocalScale(cb::Vec3(scale));
}
