#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace cb::ui {

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    world().system<CanvasRegistry>().visitInDrawOrder([&](GameObject& object, const GroupState& group) {
        if (!group.blocksRaycasts) return;
        for (Graphic* g : object.getComponents<Graphic>())
            if (g->isActiveAndEnabled() && g->raycastTarget && g->hitTest(screenPoint))
                hits.push_back({Ref<GameObject>(object), Ref<Graphic>(g), object.layer()});
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::pointerEvents() {
    const Input& input = world().input();
    const Vec2 p = input.pointerPosition();
    if (input.pointerPressedThisFrame()) {
        press(p);
    } else if (Selectable* held = pressed_.get(); held && p != lastPointer_) {
        held->pointerDragged(p);
    }
    if (input.pointerReleasedThisFrame()) release(p);
    if (Selectable* held = pressed_.get()) {
        const RectTransform* rect = held->getComponent<RectTransform>();
        held->setPressed(rect && rect->screenRect().contains(p));
    }
    lastPointer_ = p;
}

void EventSystem::press(Vec2 screenPoint) {
    Selectable* target = controlAt(screenPoint);
    setSelectedGameObject(target && target->isInteractable() ? &target->gameObject() : nullptr);
    pressed_ = target;
    if (!target) return;
    target->setPressed(true);
    target->pointerPressed(screenPoint);
}

void EventSystem::release(Vec2 screenPoint) {
    const Ref<Selectable> target = pressed_;
    pressed_.reset();
    if (!target) return;
    target->setPressed(false);
    target->pointerReleased(screenPoint);
    if (target && controlAt(screenPoint) == target.get()) target->clicked();
}

Selectable* EventSystem::controlAt(Vec2 screenPoint) const {
    const std::vector<RaycastResult> hits = raycastAll(screenPoint);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    return Selectable::handlerFor(*hits.front().gameObject);
}

} // namespace cb::ui
