#pragma once
namespace cb {
class World;
// "SandDrawing": a tray of smooth wet sand to draw in with a finger; a wave smooths it.
void buildSandDrawingScene(World& world);
} // namespace cb
