#pragma once
namespace cb {
class World;
// The cup toss: a ping-pong ball at the foot of a wooden cabinet and a party cup on one of
// its shelves. Flick the ball upwards from the felt strip at the bottom; land it in the cup
// for applause, and the cup moves to another shelf.
void buildCupTossScene(World& world);
} // namespace cb
