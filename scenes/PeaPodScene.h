#pragma once
namespace cb {

class World;

// The pea pods: three open pods of five peas each, one above the other; an emptied pod
// slides off to the right and a fresh one slides in from the left.
void buildPeaPodScene(World& world);

} // namespace cb
