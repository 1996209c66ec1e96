/*
 * On a press each switch casts its own ray and reacts only when the hit collider is its own zone
 * and carries the matching name. Tipping disables that zone and enables the opposite one.
 */
#include "toys/buttons/SwitchButton.h"

#include "input/ScreenCast.h"
#include "platform/tween.h"
#include "toys/buttons/PressSounds.h"

void SwitchButton::onUpdate() {
    const cb::Input& input = world().input();
    if (!input.pointerPressedThisFrame()) return;
    if (!cb::ScreenCast::raycast(world(), input.pointerScreenPoint(), ray, hit)) return;
    cb::Collider* zone = hit.collider;
    const std::string& name = hit.gameObject()->name();
    // The targets are angles, not steps: with a rest angle of 0 and maxRotation 15, "Up" gives -15
    // and "Down" gives 15.
    if (name == "Up" && zone == Up.get())
        tip(*zone, initialValue - maxRotation, Down);
    else if (name == "Down" && zone == Down.get())
        tip(*zone, initialValue + maxRotation, Up);
    else
        return;
    playOnMainLibrary("switch");
}

void SwitchButton::tip(cb::Collider& pressed, float degrees, const cb::Ref<cb::Collider>& other) {
    pressed.setEnabled(false);
    cb::tween::localRotate(transform(), Axis * degrees, kTipSeconds);
    if (other) other->setEnabled(true);
}
