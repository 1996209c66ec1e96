/*
 * Computes each position afresh from the one captured at creation, so the sway does not accumulate
 * drift from frame to frame.
 */
#include "toys/spinners/SinMove.h"

#include <cmath>

void SinMove::onCreate() {
    rt = getComponent<cb::ui::RectTransform>();
    if (rt) initialPos = rt->anchoredPosition;
}

cb::Vec2 SinMove::PositionAt(double t) const {
    const float phase = float(frequency * t) + offset * float(transform().siblingIndex());
    return initialPos + magnitude * std::sin(phase);
}

void SinMove::onUpdate() {
    if (rt) rt->anchoredPosition = PositionAt(world().time().time);
}
