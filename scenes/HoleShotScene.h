#pragma once
namespace cb {
class World;
// The hole shot: a felt table seen from above with a glossy ball at its foot. Drag back
// from anywhere to aim (a line shows the aim), let go to shoot, and sink the ball in the
// hole; each hole scored moves the hole somewhere new.
void buildHoleShotScene(World& world);
} // namespace cb
