/*
 * Folds group alpha, flags and mask clip down the hierarchy, one combine per level.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectMask.h"

namespace cb::ui {

GroupState CanvasGroup::combine(GroupState outer, const GameObject& object) {
    object.forEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.enabled()) return;
        // Nested alphas of 0.5 and 0.5 give 0.25.
        outer.alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
        outer.interactable = outer.interactable && group.interactable;
        outer.blocksRaycasts = outer.blocksRaycasts && group.blocksRaycasts;
    });
    outer.clip = RectMask::clipAt(outer.clip, object);
    return outer;
}

// Recurses to the root first, so outer groups are applied before inner ones; the cost grows with
// the object's depth.
GroupState CanvasGroup::stateAt(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    const GroupState outer = parent ? stateAt(parent->gameObject()) : GroupState{};
    return combine(outer, object);
}

} // namespace cb::ui
