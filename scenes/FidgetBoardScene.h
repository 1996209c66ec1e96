#pragma once
namespace cb {

class World;

// The 3D fidget board: three rocker switches, a push button in each of the four modes, a
// lever in its slot, a knurled knob over a dial and a fidget cube with a spinning steel
// ball, on a soft-touch plastic board with brushed-steel trim.
void buildFidgetBoardScene(World& world);

} // namespace cb
