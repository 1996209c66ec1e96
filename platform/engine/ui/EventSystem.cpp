/*
 * Turns the primary pointer's state into presses, drags, releases and clicks on controls, then
 * hides input that lands on open modals from later readers. Hit tests share one walk of the
 * canvases in drawing order, where a later hit lies on top of an earlier one. A press stores the
 * control and the scroll view under it as Refs, which later frames use until the release, or until
 * the scroll view takes the press over and the control is let go.
 */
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

namespace {
// Graphics outside the RectMasks above them are not hit.
bool hitsAt(const Rect& area, const GroupState& group, Vec2 screenPoint) {
    return area.contains(screenPoint) && (!group.clip || group.clip->contains(screenPoint));
}

// Whether a ray-cast target on `object` or below it covers any of the points, canvas groups and
// masks aside: all that a hit there needs, and more.
bool anyTargetBelowCovers(const GameObject& object, std::span<const Vec2> points) {
    if (!object.activeInHierarchy()) return false;
    bool covers = false;
    object.forEachComponent<Graphic>([&](const Graphic& g) {
        if (covers || !g.isActiveAndEnabled() || !g.raycastTarget) return;
        if (const RectTransform* rect = g.rectTransform()) {
            // Leaving out clips and groups can only give a needless true, which costs a full walk;
            // the exact test follows in topmostHits.
            const Rect area = rect->screenRect();
            covers = std::any_of(points.begin(), points.end(), [&](Vec2 p) { return area.contains(p); });
        }
    });
    if (covers) return true;
    for (const Transform* child : object.transform().children())
        if (anyTargetBelowCovers(child->gameObject(), points)) return true;
    return false;
}
} // namespace

void EventSystem::visitTargets(const TargetVisitor& visit) const {
    world().system<CanvasRegistry>().visitInDrawOrder([&](GameObject& object, const GroupState& group) {
        // Skipping only this object is enough, since its children inherit the cleared flag through
        // CanvasGroup::combine.
        if (!group.blocksRaycasts) return;
        object.forEachComponent<Graphic>([&](Graphic& g) {
            if (!g.isActiveAndEnabled() || !g.raycastTarget) return;
            if (const RectTransform* rect = g.rectTransform()) visit(object, g, rect->screenRect(), group);
        });
    });
}

void EventSystem::visitHits(Vec2 screenPoint, const HitVisitor& visit) const {
    visitTargets([&](GameObject& object, Graphic& g, const Rect& area, const GroupState& group) {
        if (hitsAt(area, group, screenPoint)) visit(object, g);
    });
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    visitHits(screenPoint, [&hits](GameObject& object, Graphic& graphic) {
        hits.push_back({Ref<GameObject>(object), Ref<Graphic>(graphic), object.layer()});
    });
    // The walk runs bottom first, while callers expect the topmost hit first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::addModal(Modal& modal) {
    if (std::find(modals_.begin(), modals_.end(), &modal) == modals_.end()) modals_.emplace_back(modal);
}

void EventSystem::removeModal(Modal& modal) {
    std::erase_if(modals_, [&](const Ref<Modal>& m) { return !m || m.get() == &modal; });
}

bool EventSystem::mayLandOnModal(std::span<const Vec2> points) const {
    return std::any_of(modals_.begin(), modals_.end(), [&](const Ref<Modal>& m) {
        return m && m->isActiveAndEnabled() && anyTargetBelowCovers(m->gameObject(), points);
    });
}

void EventSystem::hideWhatLandsOnModals() {
    Input& input = world().input();
    const bool pointerActive = input.pointerPressedThisFrame() || input.pointerHeld() || input.pointerReleasedThisFrame();
    modalProbes_.clear();
    // The pointer, when active, takes slot 0 and the touches follow in order; the probe counter
    // below relies on this layout.
    if (pointerActive) modalProbes_.push_back(input.pointerPosition());
    for (const Touch& touch : input.touches()) modalProbes_.push_back(touch.position);
    // A point lands on a modal only where a graphic of an open one lies; elsewhere (no modal
    // open, or one slid out of sight) the walk of every canvas is skipped.
    if (mayLandOnModal(modalProbes_)) {
        topmostHits(modalProbes_, modalProbeHits_);
    } else {
        // Keeps one entry per probe, so onModal can index the hits without a walk having run.
        modalProbeHits_.assign(modalProbes_.size(), nullptr);
    }
    const auto onModal = [this](size_t probe) {
        const GameObject* hit = modalProbeHits_[probe];
        return hit && Modal::covers(*hit);
    };
    size_t probe = 0;
    if (pointerActive) {
        const bool pointerOnModal = onModal(probe++);
        // Latched at the press and kept while the pointer is held: a press that began on a modal
        // stays hidden after sliding off it, while one that began elsewhere is hidden only in the
        // frames it is over a modal.
        if (input.pointerPressedThisFrame()) pressBeganOnModal_ = pointerOnModal;
        if (pressBeganOnModal_ || pointerOnModal) input.hidePointerThisFrame();
    }
    // Cleared after the hiding above, so the release frame of such a press is hidden too.
    if (input.pointerReleasedThisFrame()) pressBeganOnModal_ = false;
    covered_.clear();
    for (const Touch& touch : input.touches())
        if (onModal(probe++)) covered_.push_back(touch.fingerId);
    // Fingers are consumed in a separate loop, so the input is not changed while its touches are
    // being walked.
    for (int finger : covered_) input.consumeTouch(finger);
}

void EventSystem::pointerEvents() {
    const Input& input = world().input();
    const Vec2 p = input.pointerPosition();
    if (input.pointerPressedThisFrame()) {
        // The press frame sends no drag, as the jump from the last position to the press point is
        // not a movement of the held pointer.
        press(p);
    } else if (p != lastPointer_) {
        drag(p);
    }
    // Comes after the press, so a press and release within one frame still make a click.
    if (input.pointerReleasedThisFrame()) release(p);
    if (Selectable* held = pressed_.get()) {
        const RectTransform* rect = held->getComponent<RectTransform>();
        // A held control looks pressed only while the pointer is over its rectangle, and again if
        // the pointer slides back; after a release pressed_ is empty and this is skipped.
        held->setPressed(rect && rect->screenRect().contains(p));
    }
    lastPointer_ = p;
    // Runs last, so the controls have handled this frame's pointer before it is hidden.
    hideWhatLandsOnModals();
}

void EventSystem::press(Vec2 screenPoint) {
    GameObject* hit = topmostHit(screenPoint);
    Selectable* target = hit ? Selectable::handlerFor(*hit) : nullptr;
    // A control that is not interactable clears the selection, yet it is still stored as pressed
    // and gets the calls below.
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
    // The scroll view goes first: if it takes the press over, letGo empties pressed_ and the
    // control gets no drag for this movement.
    if (ScrollView* scroll = scroll_.get(); scroll && scroll->pointerMoved(screenPoint)) letGo(screenPoint);
    if (Selectable* held = pressed_.get()) held->pointerDragged(screenPoint);
}

void EventSystem::letGo(Vec2 screenPoint) {
    const Ref<Selectable> target = pressed_;
    // Emptied before the callbacks, so code they run finds no press still held; the local Ref
    // keeps track of the control.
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
    // The Ref is tested again because pointerReleased may have destroyed the control. A new ray
    // cast then demands that the release lands on the same control, so sliding off before letting
    // go makes no click.
    if (target && controlAt(screenPoint) == target.get()) target->clicked();
}

GameObject* EventSystem::topmostHit(Vec2 screenPoint) const {
    GameObject* topmost = nullptr; // the last hit in drawing order
    visitHits(screenPoint, [&topmost](GameObject& object, Graphic&) { topmost = &object; });
    return topmost;
}

void EventSystem::topmostHits(std::span<const Vec2> points, std::vector<GameObject*>& hits) const {
    hits.assign(points.size(), nullptr); // each the last hit in drawing order
    visitTargets([&](GameObject& object, Graphic&, const Rect& area, const GroupState& group) {
        // Later graphics overwrite earlier ones: if a panel and then its button cover a point, the
        // button remains.
        for (size_t i = 0; i < points.size(); ++i)
            if (hitsAt(area, group, points[i])) hits[i] = &object;
    });
}

Selectable* EventSystem::controlAt(Vec2 screenPoint) const {
    GameObject* hit = topmostHit(screenPoint);
    return hit ? Selectable::handlerFor(*hit) : nullptr;
}

} // namespace cb::ui
