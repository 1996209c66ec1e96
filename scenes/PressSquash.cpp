#include "scenes/PressSquash.h"

#include "platform/engine/ui/Selectable.h"
#include "platform/tween/PressMotion.h"

namespace cb {

void PressSquash::onUpdate() {
    const bool held = control && control->isPressed();
    if (held != held_) {
        held_ = held;
        since_ = 0;
        from_ = pressedIn_;
    }
    since_ += float(world().time().unscaledDeltaTime);
    // From wherever it is: a press during the spring back goes on from there.
    setPressedIn(held_ ? from_ + (1.0f - from_) * PressMotion::pressIn(since_) : from_ * PressMotion::springBack(since_));
}

void PressSquash::onDisable() {
    held_ = false;
    since_ = 1e3f;
    from_ = 0;
    setPressedIn(0);
}

void PressSquash::setPressedIn(float amount) {
    pressedIn_ = amount;
    const float scale = 1.0f - depth * amount;
    transform().setLocalScale(Vec3(scale, scale, 1.0f));
}

} // namespace cb
