#include "platform/engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace cb::ui {

namespace {
void visitTree(GameObject& object, GroupState outer, const CanvasRegistry::Visitor& visit) {
    if (!object.activeInHierarchy()) return;
    const GroupState state = CanvasGroup::combine(outer, object);
    visit(object, state);
    for (Transform* child : object.transform().children()) visitTree(child->gameObject(), state, visit);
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
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
    });
    return roots;
}

void CanvasRegistry::visitInDrawOrder(const Visitor& visit) const {
    for (Canvas* canvas : rootCanvasesInDrawOrder()) {
        GameObject& root = canvas->gameObject();
        const Transform* parent = root.transform().parent();
        visitTree(root, parent ? CanvasGroup::stateAt(parent->gameObject()) : GroupState{}, visit);
    }
}

} // namespace cb::ui
