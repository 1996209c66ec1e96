#pragma once
// The homing coins fly in the world plane z = 0. These helpers find the point of that plane
// under a screen point, as the main camera sees it, so that a coin can aim at a counter of
// the user interface or burst from the middle of the screen, whatever the camera.
#include "platform/engine.h"

namespace cb::ui {
class RectTransform;
}

// The point of the plane z = 0 under `screen` (pixels from the bottom-left corner). Without
// a main camera, or with a view parallel to the plane, the screen point itself at z = 0.
cb::Vec3 coinPlanePoint(const cb::World& world, cb::Vec2 screen);
// The same for the centre of a user-interface element's screen rectangle.
cb::Vec3 coinPlanePoint(const cb::World& world, const cb::ui::RectTransform& element);
