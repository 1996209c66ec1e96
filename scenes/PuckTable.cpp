/*
 * Clamps the pucks to the board, then goes over the pairs several times, parting those that
 * overlap and clamping both again. Repeating matters because one push can cause another overlap or
 * be cut short by a rail. Empty references are skipped.
 */
#include "scenes/PuckTable.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "toys/physics/DragTranslate.h"

namespace {
// Enough rounds for a puck shoved into a rail to push back on the one that shoved it.
constexpr int kRounds = 4;

bool held(const DragTranslate& puck) { return puck.slected; }
} // namespace

void PuckTable::onUpdate() {
    for (const cb::Ref<DragTranslate>& puck : pucks)
        if (puck) keepOnBoard(puck->transform());
    for (int round = 0; round < kRounds; ++round) {
        const bool lastRound = round == kRounds - 1;
        for (size_t i = 0; i < pucks.size(); ++i)
            for (size_t j = i + 1; j < pucks.size(); ++j) {
                DragTranslate* a = pucks[i].get();
                DragTranslate* b = pucks[j].get();
                if (!a || !b) continue;
                // The held puck stands its ground until the last round, which parts them evenly.
                const float share = lastRound || held(*a) == held(*b) ? 0.5f : held(*a) ? 1.0f : 0.0f;
                part(a->transform(), b->transform(), share);
            }
    }
}

void PuckTable::part(cb::Transform& a, cb::Transform& b, float share) const {
    const cb::Vec3 pa = a.position(), pb = b.position();
    cb::Vec2 apart = cb::Vec2(pb - pa);
    const float distance = glm::length(apart);
    const float overlap = 2 * radius - distance;
    if (overlap <= 0) return;
    // Pucks on the same spot have no direction between them, so they part along x instead of
    // dividing by zero. With radius 0.5 and centres 0.8 apart, the overlap is 0.2.
    apart = distance > 1e-5f ? apart / distance : cb::Vec2(1, 0);
    a.setPosition(pa - cb::Vec3(apart * overlap * (1 - share), 0));
    b.setPosition(pb + cb::Vec3(apart * overlap * share, 0));
    keepOnBoard(a);
    keepOnBoard(b);
}

void PuckTable::keepOnBoard(cb::Transform& puck) const {
    const cb::Vec3 p = puck.position();
    // A board too small for a puck gives no room instead of a negative one, so the clamp's bounds
    // never cross and the puck rests at the centre.
    const cb::Vec2 room = glm::max(halfInside - cb::Vec2(radius), cb::Vec2(0));
    const cb::Vec2 kept = glm::clamp(cb::Vec2(p), centre - room, centre + room);
    if (kept != cb::Vec2(p)) puck.setPosition({kept, p.z});
}
