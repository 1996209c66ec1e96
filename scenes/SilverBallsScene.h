#pragma once
namespace cb {
class World;
// Silver balls: polished steel balls in a felt-lined walnut tray with three brass pegs. Pick
// a ball up with a finger, drag it about and let it fly; balls that knock each other, a peg
// or the tray click.
void buildSilverBallsScene(World& world);
} // namespace cb
