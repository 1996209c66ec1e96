#pragma once
// The filter stage of a toy's hit routine: a hit counts only if the tag of the collider's
// object, or that object's own name (not a parent's), equals a literal exactly, case
// included. A missed hit matches nothing. Pure functions of the hit record.
#include <string_view>

#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/RaycastHit2D.h"

namespace cb {

class HitFilter {
public:
    static bool tagIs(const RaycastHit& hit, std::string_view tag);
    static bool tagIs(const RaycastHit2D& hit, std::string_view tag);
    static bool nameIs(const RaycastHit& hit, std::string_view name);
    static bool nameIs(const RaycastHit2D& hit, std::string_view name);
};

} // namespace cb
