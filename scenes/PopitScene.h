#pragma once
namespace cb {

class World;

// The pop-it toy: one of the board designs, chosen at random, under an orthographic camera
// looking along +z at the board's plane z = 0.
void buildPopitScene(World& world);

} // namespace cb
