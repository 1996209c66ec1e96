/*
 * Reduces 3D and 2D hits alike to their game object and hands it to one shared comparison per
 * property, so all overloads match by the same rule.
 */
#include "input/HitFilter.h"

#include "platform/engine/core/GameObject.h"

namespace cb {
namespace {

// The null test goes first, because tag() is called through the pointer.
bool tagOf(const GameObject* o, std::string_view tag) { return o && o->tag() == tag; }
bool nameOf(const GameObject* o, std::string_view name) { return o && o->name() == name; }

} // namespace

bool HitFilter::tagIs(const RaycastHit& hit, std::string_view tag) { return tagOf(hit.gameObject(), tag); }
bool HitFilter::tagIs(const RaycastHit2D& hit, std::string_view tag) { return tagOf(hit.gameObject(), tag); }
bool HitFilter::nameIs(const RaycastHit& hit, std::string_view name) { return nameOf(hit.gameObject(), name); }
bool HitFilter::nameIs(const RaycastHit2D& hit, std::string_view name) { return nameOf(hit.gameObject(), name); }

} // namespace cb
