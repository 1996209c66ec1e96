/*
 * Turns the input's touch list into persistent finger records once per frame, then lets
 * selectables and swipe detectors react to them. Components register themselves while enabled. The
 * records change only during tracking, so everything dispatched afterwards in the frame sees the
 * same positions and flags.
 */
#include "platform/gestures/Gestures.h"

#include <algorithm>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/gestures/SwipeDetector.h"
#include "platform/gestures/TouchSelectable.h"

namespace cb {

namespace {
constexpr size_t kTypicalFingers = 10;
constexpr size_t kTypicalComponents = 32;
constexpr float kReferenceShortSide = 540.0f;

bool ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// An item that is not listed is ignored; erasing keeps the others in registration order, which is
// also the dispatch order.
template <class T> void removeOne(std::vector<T*>& list, T& item) {
    const auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) list.erase(it);
}

template <class T> void snapshot(const std::vector<T*>& list, std::vector<Ref<T>>& into) {
    into.clear();
    for (T* item : list) into.emplace_back(item);
}
} // namespace

Gestures::Gestures(World& world) : EngineSystem(world) {
    fingers_.reserve(kTypicalFingers);
    detectorPass_.reserve(kTypicalComponents);
    selectablePass_.reserve(kTypicalComponents);
}

const Finger* Gestures::finger(int index) const {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == index; });
    return it == fingers_.end() ? nullptr : &*it;
}

// A 1080 x 1920 screen gives 1080 / 540 = 2 pixels per point, in either orientation.
float Gestures::pixelsPerPoint() const {
    const IVec2 screen = world().screenSize();
    return float(std::min(screen.x, screen.y)) / kReferenceShortSide;
}

void Gestures::add(SwipeDetector& detector) { detectors_.push_back(&detector); }
void Gestures::remove(SwipeDetector& detector) { removeOne(detectors_, detector); }
void Gestures::add(TouchSelectable& selectable) { selectables_.push_back(&selectable); }
void Gestures::remove(TouchSelectable& selectable) { removeOne(selectables_, selectable); }

// Tracking comes first because the later steps read its flags. Selecting before judging lets a
// filter that requires a selection accept a finger that lands and lifts in one frame, and
// deselecting last keeps the holder known while swipes are judged.
void Gestures::pointerEvents() {
    trackTouches();
    for (const Finger& f : fingers_)
        if (f.isNew) selectUnder(f);
    judgeSwipes();
    updateSelections();
}

void Gestures::trackTouches() {
    const std::vector<Touch>& touches = world().input().touches();
    // A finger whose touch left the list (it lifted last frame, or an overlay took it) goes.
    std::erase_if(fingers_, [&](const Finger& f) {
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == f.index; });
    });
    const double now = world().time().unscaledTime;
    for (const Touch& touch : touches) {
        // A new finger starts with screenPosition at the touch, so its first screenDelta is zero.
        // For a known one the old position must move to lastScreenPosition before it is
        // overwritten.
        Finger& f = fingerFor(touch.fingerId, touch.position);
        f.lastScreenPosition = f.screenPosition;
        f.screenPosition = touch.position;
        f.age = now - f.startTime;
        // A lifting finger stays in the list for this frame; it is erased at a later frame's
        // tracking, once its touch is no longer reported.
        f.up = ended(touch.phase);
    }
}

// Finds the record of this id or starts one. The reference is good only until the next new finger,
// since growing the vector may move the records.
Finger& Gestures::fingerFor(int index, Vec2 position) {
    for (Finger& f : fingers_) {
        if (f.index == index) {
            f.isNew = false;
            return f;
        }
    }
    Finger& f = fingers_.emplace_back();
    f.index = index;
    f.startScreenPosition = f.screenPosition = position;
    f.startTime = world().time().unscaledTime;
    f.isNew = true;
    // Decided once at touch-down and kept, so a finger that later slides on or off the interface
    // does not change its status.
    f.startedOverGui = overGui(position);
    return f;
}

// Uses findSystem, and a world without an event system counts as having no interface under the
// point.
bool Gestures::overGui(Vec2 screenPoint) const {
    const auto* events = world().findSystem<ui::EventSystem>();
    return events && !events->raycastAll(screenPoint).empty();
}

void Gestures::selectUnder(const Finger& finger) {
    TouchSelectable* selectable = selectableUnder(finger.screenPosition);
    // The interface check is per selectable, so one with ignoreStartedOverGui off can be taken
    // through a graphic.
    if (!selectable || (selectable->ignoreStartedOverGui && finger.startedOverGui)) return;
    selectable->select(finger);
}

TouchSelectable* Gestures::selectableUnder(Vec2 screenPoint) const {
    const Camera* camera = Camera::main(world());
    if (!camera) return nullptr;
    RaycastHit hit;
    if (Physics::raycast(world(), camera->screenPointToRay(Vec3(screenPoint, 0)), hit))
        return hit.gameObject() ? hit.gameObject()->getComponentInParent<TouchSelectable>() : nullptr;
    // Flat toys: the 2D collider on the plane z = 0 under the point.
    const Vec3 onPlane = camera->screenToWorldPoint(Vec3(screenPoint, -camera->transform().position().z));
    // The depth used above is the camera's distance to z = 0 when it looks along +z: a camera at z
    // = -10 gives a depth of 10.
    const Collider2D* collider = Physics2D::overlapPoint(world(), Vec2(onPlane));
    return collider ? collider->gameObject().getComponentInParent<TouchSelectable>() : nullptr;
}

void Gestures::judgeSwipes() {
    // Skips the snapshot in the many frames where no finger lifts.
    if (std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.up; })) return;
    snapshot(detectors_, detectorPass_);
    const float scale = pixelsPerPoint();
    for (const Finger& f : fingers_) {
        if (!f.up) continue;
        // Checked again for each finger, because a handler run for an earlier detector may have
        // disabled or destroyed this one.
        for (const Ref<SwipeDetector>& detector : detectorPass_)
            if (SwipeDetector* d = detector.get(); d && d->isActiveAndEnabled()) d->fingerLifted(f, scale);
    }
}

void Gestures::updateSelections() {
    snapshot(selectables_, selectablePass_);
    for (const Ref<TouchSelectable>& ref : selectablePass_) {
        TouchSelectable* selectable = ref.get();
        if (!selectable || !selectable->isSelected()) continue;
        // Null when the finger's record has vanished; then there is no last update, only the
        // deselection.
        const Finger* f = selectable->selectingFinger();
        if (f) selectable->onSelectedUpdate.invoke(*f);
        // If the update handler has already deselected it, this call does nothing, so onDeselected
        // is not raised twice.
        if (!f || f->up) selectable->deselect();
    }
}

} // namespace cb
