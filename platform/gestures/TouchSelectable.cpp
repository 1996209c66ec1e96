/*
 * Holds which finger has this object selected, by id rather than by pointer, because finger
 * records move and expire.
 */
#include "platform/gestures/TouchSelectable.h"

#include "platform/engine/core/World.h"
#include "platform/gestures/Gestures.h"

namespace cb {

const Finger* TouchSelectable::selectingFinger() const {
    return selected_ ? world().system<Gestures>().finger(fingerIndex_) : nullptr;
}

bool TouchSelectable::select(const Finger& finger) {
    // The holding finger may select again: it gets true, without a second onSelected.
    if (selected_) return finger.index == fingerIndex_;
    selected_ = true;
    fingerIndex_ = finger.index;
    onSelected.invoke(finger);
    return true;
}

void TouchSelectable::deselect() {
    if (!selected_) return;
    // Cleared before the event, so a handler sees the object as free.
    selected_ = false;
    fingerIndex_ = -1;
    onDeselected.invoke();
}

void TouchSelectable::onEnable() { world().system<Gestures>().add(*this); }

void TouchSelectable::onDisable() {
    world().system<Gestures>().remove(*this);
    // Disabling ends the selection too, since updates stop reaching an unregistered component.
    deselect();
}

} // namespace cb
