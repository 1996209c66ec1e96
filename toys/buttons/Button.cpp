#include "toys/buttons/Button.h"

#include "platform/engine/physics/Collider.h"
#include "platform/tween.h"
#include "toys/buttons/PressSounds.h"

namespace PlimsaNew {

// Presses are delivered before the frame's start calls, so a press in the button's first
// frame takes the rest position itself; later starts keep it.
void Button::takeRestPosition() {
    if (restTaken_) return;
    Orignal = transform().localPosition();
    restTaken_ = true;
}

void Button::onPointerDown() {
    takeRestPosition();
    if (cb::Collider* own = getComponent<cb::Collider>()) own->setEnabled(false);
    playOnMainLibrary("button");
    if (SnapTowards == Axis::ScaleY)
        cb::tween::scaleY(transform(), buttonScalYPress, kTravelSeconds);
    else
        cb::tween::move(transform(), transform().position() - travelDirection() * snap, kTravelSeconds);
}

void Button::onPointerUp() {
    cb::tween::localMove(transform(), Orignal, kTravelSeconds);
    if (cb::Collider* own = getComponent<cb::Collider>()) own->setEnabled(true);
    if (SnapTowards == Axis::ScaleY) cb::tween::scaleY(transform(), buttonScalYrealise, kTravelSeconds);
}

cb::Vec3 Button::travelDirection() const {
    switch (SnapTowards) {
    case Axis::Right: return transform().right();
    case Axis::Forward: return transform().forward();
    default: return transform().up();
    }
}

} // namespace PlimsaNew
