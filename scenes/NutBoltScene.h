#pragma once
namespace cb {
class World;
// The nut on the bolt: two handwheels turned by circling a finger on them counter-rotate;
// the nut, its washer and two cogs turn along with the left one.
void buildNutBoltScene(World& world);
} // namespace cb
