#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Modal.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Selectable.h"

namespace cb::ui {

void EventSystem::visitHits(Vec2 screenPoint, const HitVisitor& visit) const {
    world().system<CanvasRegistry>().visitInDrawOrder([&](GameObject& object, const GroupState& group) {
        if (!group.blocksRaycasts || (group.clip && !group.clip->contains(screenPoint))) return;
        object.forEachComponent<Graphic>([&](Graphic& g) {
            if (g.isActiveAndEnabled() && g.raycastTarget && g.hitTest(screenPoint)) visit(object, g);
        });
    });
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    visitHits(screenPoint, [&hits](GameObject& object, Graphic& graphic) {
        hits.push_back({Ref<GameObject>(object), Ref<Graphic>(graphic), object.layer()});
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::onModal(Vec2 screenPoint) const {
    const GameObject* hit = topmostHit(screenPoint);
    return hit && Modal::covers(*hit);
}

void EventSystem::hideWhatLandsOnModals() {
    Input& input = world().input();
    // Without an open modal nothing lands on one: the hit tests (a walk of every canvas per
    // touch) are skipped.
    const bool anyModal = world().findObjectOfType<Modal>() != nullptr;
    const auto landsOnModal = [&](Vec2 point) { return anyModal && onModal(point); };
    const Vec2 p = input.pointerPosition();
    if (input.pointerPressedThisFrame()) pressBeganOnModal_ = landsOnModal(p);
    const bool pointerActive = input.pointerPressedThisFrame() || input.pointerHeld() || input.pointerReleasedThisFrame();
    const bool released = input.pointerReleasedThisFrame();
    if (pointerActive && (pressBeganOnModal_ || landsOnModal(p))) input.hidePointerThisFrame();
    if (released) pressBeganOnModal_ = false;
    covered_.clear();
    for (const Touch& touch : input.touches())
        if (landsOnModal(touch.position)) covered_.push_back(touch.fingerId);
    for (int finger : covered_) input.consumeTouch(finger);
}

void EventSystem::pointerEvents() {
    const Input& input = world().input();
    const Vec2 p = input.pointerPosition();
    if (input.pointerPressedThisFrame()) {
        press(p);
    } else if (p != lastPointer_) {
        drag(p);
    }
    if (input.pointerReleasedThisFrame()) release(p);
    if (Selectable* held = pressed_.get()) {
        const RectTransform* rect = held->getComponent<RectTransform>();
        held->setPressed(rect && rect->screenRect().contains(p));
    }
    lastPointer_ = p;
    hideWhatLandsOnModals();
}

void EventSystem::press(Vec2 screenPoint) {
    GameObject* hit = topmostHit(screenPoint);
    Selectable* target = hit ? Selectable::handlerFor(*hit) : nullptr;
    setSelectedGameObject(target && target->isInteractable() ? &target->gameObject() : nullptr);
    pressed_ = target;
    if (target) {
        target->setPressed(true);
        target->pointerPressed(screenPoint);
    }
    scroll_ = hit ? ScrollView::enclosing(*hit) : nullptr;
    if (ScrollView* scroll = scroll_.get(); scroll && scroll->pointerPressed(screenPoint)) letGo(screenPoint);
}

void EventSystem::drag(Vec2 screenPoint) {
    if (ScrollView* scroll = scroll_.get(); scroll && scroll->pointerMoved(screenPoint)) letGo(screenPoint);
    if (Selectable* held = pressed_.get()) held->pointerDragged(screenPoint);
}

void EventSystem::letGo(Vec2 screenPoint) {
    const Ref<Selectable> target = pressed_;
    pressed_.reset();
    if (!target) return;
    target->setPressed(false);
    target->pointerReleased(screenPoint);
}

void EventSystem::release(Vec2 screenPoint) {
    if (ScrollView* scroll = scroll_.get()) scroll->pointerReleased();
    scroll_.reset();
    const Ref<Selectable> target = pressed_;
    pressed_.reset();
    if (!target) return;
    target->setPressed(false);
    target->pointerReleased(screenPoint);
    if (target && controlAt(screenPoint) == target.get()) target->clicked();
}

GameObject* EventSystem::topmostHit(Vec2 screenPoint) const {
    GameObject* topmost = nullptr; // the last hit in drawing order
    visitHits(screenPoint, [&topmost](GameObject& object, Graphic&) { topmost = &object; });
    return topmost;
}

Selectable* EventSystem::controlAt(Vec2 screenPoint) const {
    GameObject* hit = topmostHit(screenPoint);
    return hit ? Selectable::handlerFor(*hit) : nullptr;
}

} // namespace cb::ui
