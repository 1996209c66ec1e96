/*
 * Narrows the tracked fingers to those a gesture component may follow, and averages their movement
 * or position. The result holds pointers into the finger tracker's own records, collected afresh
 * on each call.
 */
#include "platform/gestures/FingerFilter.h"

#include "platform/engine/core/World.h"
#include "platform/gestures/Gestures.h"
#include "platform/gestures/TouchSelectable.h"

namespace cb {

namespace {
constexpr size_t kTypicalFingers = 10; // reserved once so a steady frame allocates nothing

// Deltas (4, 0) and (0, 2) average to (2, 1). The early return avoids dividing by zero.
template <class Measure> Vec2 average(std::span<const Finger* const> fingers, Measure measure) {
    if (fingers.empty()) return Vec2(0);
    Vec2 sum(0);
    for (const Finger* finger : fingers) sum += measure(*finger);
    return sum / float(fingers.size());
}
} // namespace

FingerFilter::FingerFilter() { fingers_.reserve(kTypicalFingers); }

void FingerFilter::updateRequiredSelectable(TouchSelectable* selectable) {
    if (!requiredSelectable) requiredSelectable = selectable;
}

bool FingerFilter::passes(const Finger& finger) const {
    if (ignoreStartedOverGui && finger.startedOverGui) return false;
    if (!requireSelected) return true;
    // With requireSelected set, no finger passes while the selectable is empty or unselected.
    // Fingers are matched by index, so a copied record passes too.
    const TouchSelectable* selectable = requiredSelectable.get();
    const Finger* holder = selectable ? selectable->selectingFinger() : nullptr;
    return holder && holder->index == finger.index;
}

std::span<const Finger* const> FingerFilter::getFingers(World& world) {
    // Clearing keeps the reserved storage but overwrites what an earlier span showed.
    fingers_.clear();
    for (const Finger& finger : world.system<Gestures>().fingers())
        if (passes(finger)) fingers_.push_back(&finger);
    return fingers_;
}

Vec2 FingerFilter::screenDelta(std::span<const Finger* const> fingers) {
    return average(fingers, [](const Finger& f) { return f.screenDelta(); });
}

Vec2 FingerFilter::screenCenter(std::span<const Finger* const> fingers) {
    return average(fingers, [](const Finger& f) { return f.screenPosition; });
}

} // namespace cb
