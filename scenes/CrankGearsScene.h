#pragma once
namespace cb {
class World;
// The crank and gears: a crank wheel turned by dragging its handle round, four gears
// meshing with it on a wooden board, each turning its own way, all flung into free spin
// when the drag lets go.
void buildCrankGearsScene(World& world);
} // namespace cb
