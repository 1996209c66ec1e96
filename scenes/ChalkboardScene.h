#pragma once
namespace cb {
class World;
// "Chalkboard": a slate board in a wooden frame, four chalks and an eraser on the ledge.
void buildChalkboardScene(World& world);
} // namespace cb
