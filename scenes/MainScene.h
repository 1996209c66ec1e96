#pragma once
// "Main", the toy collection: a start screen, the selection screen with one entry per toy in
// the build, the rating prompt, the slide-in settings panel with the sound button, and the
// progress overlay behind which the chosen toy's scene loads.
namespace cb {

class World;

void buildMainScene(World& world);

} // namespace cb
