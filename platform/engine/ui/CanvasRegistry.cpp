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

std::vector<Canvas*> CanvasRegistry::rootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->sortsOnItsOwn()) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
    });
    return roots;
}

void CanvasRegistry::visitInDrawOrder(const Visitor& visit) const {
    for (Canvas* canvas : rootCanvasesInDrawOrder()) {
        GameObject& root = canvas->gameObject();
        const Transform* parent = root.transform().parent();
        visitTree(root, parent ? CanvasGroup::stateAt(parent->gameObject()) : GroupState{}, visit, true);
    }
}

} // namespace cb::ui
