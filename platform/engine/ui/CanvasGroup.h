#pragma once
// Settings shared by a subtree of user-interface elements: an alpha that multiplies the
// alpha of everything drawn below it, whether its controls react to the pointer, and
// whether its graphics can be hit at all (when they cannot, hits fall through to whatever
// lies underneath). Nested groups combine: alphas multiply, the flags must all be on.
// A disabled CanvasGroup component has no effect. Main thread only.
#include <optional>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

// What the groups above an element amount to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip; // the overlap of the RectMasks above, screen pixels: nothing outside shows or hits
};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f; // clamped to 0..1 where it is used
    bool interactable = true;
    bool blocksRaycasts = true;

    // `outer` combined with the enabled groups and mask on `object` itself.
    static GroupState combine(GroupState outer, const GameObject& object);
    // The combined state of every group on `object` and its parents.
    static GroupState stateAt(const GameObject& object);
};

} // namespace cb::ui
