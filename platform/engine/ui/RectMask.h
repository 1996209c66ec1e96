#pragma once
// Clips its element and everything below it to the element's rectangle: what lies outside
// is neither drawn nor hit (a scroll view's viewport, say). Nested masks clip to their
// overlap. A disabled RectMask has no effect. Main thread only.
#include <optional>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

class RectMask : public Component {
public:
    // `outer` narrowed by an enabled mask on `object` itself (screen pixels); `outer` when
    // the object has none.
    static std::optional<Rect> clipAt(const std::optional<Rect>& outer, const GameObject& object);
};

// The overlap of two rectangles; an empty rectangle (no area) when they do not meet.
Rect overlap(const Rect& a, const Rect& b);

} // namespace cb::ui
