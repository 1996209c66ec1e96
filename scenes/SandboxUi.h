#pragma once
// The user-interface corner of "Sandbox": a floating title bar with a progress ring and a
// "Controls" button that slides up a sheet of controls (a slider driving the ring, a sound
// toggle, a button that plays a sound, and a close button). Closed, it keeps clear of the
// art kit the rest of the scene shows.
namespace cb {

class World;

// Adds the canvas and its controls to the scene being built.
void addSandboxUi(World& world);

} // namespace cb
