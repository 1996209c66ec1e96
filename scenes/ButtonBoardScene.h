#pragma once
namespace cb {

class World;

// The sprite button board: a big push button that sinks frame by frame, an on/off key with
// its power light, and six springy buttons that bounce, on a soft-touch panel seen face on.
void buildButtonBoardScene(World& world);

} // namespace cb
