#pragma once
namespace cb {

class World;

// Bubble wrap: a sheet of clear plastic bubbles on a kraft-paper card, the count of bursts
// at the top.
void buildBubbleWrapScene(World& world);

} // namespace cb
