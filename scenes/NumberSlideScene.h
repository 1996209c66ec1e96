#pragma once
namespace cb {
class World;
// A walnut tray of fifteen maple number tiles and one empty slot, with a move counter.
void buildNumberSlideScene(World& world);
} // namespace cb
