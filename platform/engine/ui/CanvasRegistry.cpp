#include "platform/engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace cb::ui {

namespace {
// A nested canvas that sorts on its own is visited in its own turn, not with its parent's tree.
bool startsOwnOrder(const GameObject& object) {
    const Canvas* canvas = object.getComponent<Canvas>();
    return canvas && canvas->overrideSorting && canvas->isActiveAndEnabled();
}

void visitTree(GameObject& object, GroupState outer, const CanvasRegistry::Visitor& visit, bool top) {
    if (!object.activeInHierarchy() || (!top && startsOwnOrder(object))) return;
    const GroupState state = CanvasGroup::combine(outer, object);
    visit(object, state);
    for (Transform* child : object.transform().children()) visitTree(child->gameObject(), state, visit, false);
}
} // namespace

void CanvasRegistry::add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(canvas);
}

void CanvasRegistry::remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void CanvasRegistry::sortInDrawOrder() const {
    // In place, so a frame builds no list; destroyed canvases go last until they are removed.
    // A sort that is already right (nearly every frame) costs one pass.
    const auto before = [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        const Canvas* x = a.get();
        const Canvas* y = b.get();
        if (!x || !y) return x && !y;
        return x->sortingOrder != y->sortingOrder ? x->sortingOrder < y->sortingOrder : x->serial() < y->serial();
    };
    if (!std::is_sorted(canvases_.begin(), canvases_.end(), before)) std::sort(canvases_.begin(), canvases_.end(), before);
}

void CanvasRegistry::visitInDrawOrder(const Visitor& visit) const {
    sortInDrawOrder();
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i].get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->sortsOnItsOwn()) continue;
        GameObject& root = canvas->gameObject();
        const Transform* parent = root.transform().parent();
        visitTree(root, parent ? CanvasGroup::stateAt(parent->gameObject()) : GroupState{}, visit, true);
    }
}

} // namespace cb::ui
