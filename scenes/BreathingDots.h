#pragma once
// A row of dots that breathe: each swells and settles on a slow sine, one a beat after the
// one before, for screens that wait or rest (the hub, the loading card). On the dots'
// parent; every child is a dot. The breath starts over each time the row is shown, so a
// short wait always sees the first breath in.
#include "platform/engine.h"

namespace cb {

class BreathingDots : public Component {
public:
    float breathSeconds = 8.0f; // in and out
    float swell = 0.25f;        // the scale gained at the top of the breath
    float lagSeconds = 0.5f;    // from one dot to the next

    // The scale of dot `index`, `seconds` into the breath; 1 before its first beat.
    float scaleAt(int index, float seconds) const;

    void onEnable() override;
    void onUpdate() override;

private:
    float seconds_ = 0;
};

} // namespace cb
