#pragma once
namespace cb {

class World;

// The two-sided pop-it: a round silicone board standing face on, nineteen bubbles on each
// face, a rim that takes the colour with it, and a colour button under the board.
void buildTwoSidedPopitScene(World& world);

} // namespace cb
