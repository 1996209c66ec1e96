#pragma once
namespace cb {
class World;
// Swipe-spun toys: a pinwheel, a turnstile and a paddle roller, each free to turn about one
// axis (z, y, x) and spun by swipes; tabs choose which one stands in front of the camera.
void buildSwipeSpinScene(World& world);
} // namespace cb
