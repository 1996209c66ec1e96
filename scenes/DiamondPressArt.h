#pragma once
// The pieces of the diamond press, drawn procedurally: faceted gems in candy colours on
// rigid bodies, the press's frame, bed and plate, the hydraulic head, and the effects of a
// tap and of a shattering gem. For the scene builder.
#include <vector>

#include "platform/engine.h"

namespace cb::diamondart {

// A round brilliant about `width` across: an octagonal table, crown and pavilion facets, each
// facet flat so it catches the light on its own.
MeshPtr brilliant(float width);
// One gem: its mesh in one of `looks`, a box collider and a dynamic body, tumbling a little.
Template gem(std::vector<MaterialPtr> looks);
// The gems' materials: glassy candy hues and a clear white.
std::vector<MaterialPtr> gemLooks();

// Glints of every gem colour and a white flash where a gem shatters.
Template shards();
// A ring of sparkles where the plate was tapped.
Template tapSparkle();

} // namespace cb::diamondart
