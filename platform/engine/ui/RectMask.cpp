/*
 * Narrows a clip rectangle by the mask on one object, without looking at its parents: nesting
 * works when the result for a parent is passed as `outer` for its child. Without an outer clip the
 * mask's own rectangle becomes the clip.
 */
#include "platform/engine/ui/RectMask.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

std::optional<Rect> RectMask::clipAt(const std::optional<Rect>& outer, const GameObject& object) {
    const RectMask* mask = object.getComponent<RectMask>();
    if (!mask || !mask->enabled()) return outer;
    const RectTransform* rect = object.getComponent<RectTransform>();
    if (!rect) return outer;
    const Rect own = rect->screenRect();
    return outer ? overlap(*outer, own) : own;
}

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Spans 0..10 and 30..40 give 10 - 30 = -20, which becomes 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

} // namespace cb::ui
