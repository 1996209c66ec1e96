#pragma once
// "Sandbox": every kind of procedural mesh and sprite of the art kit at once, lit and
// drawn under one camera, with a line and a particle effect. A place to look the kit
// over, and the scene automated runs check screenshots and dumps against.
namespace cb {

class World;

void buildSandboxScene(World& world);

} // namespace cb
