#pragma once
namespace cb {
class World;
// "PencilSketch": a sheet of drawing paper on the desk and a pencil that follows the finger.
void buildPencilSketchScene(World& world);
} // namespace cb
