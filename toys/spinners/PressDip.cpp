/*
 * Drives a press animation from one timer, restarted at press and at release, that scales the
 * object from its size at creation.
 */
#include "toys/spinners/PressDip.h"

#include "platform/tween/PressMotion.h"
#include "sound/SoundManager.h"

void PressDip::onCreate() { restScale_ = transform().localScale(); }

void PressDip::onPointerDown() {
    held_ = true;
    since_ = 0;
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried(clip, 0.8f);
}

void PressDip::onUpdate() {
    // since_ starts at 1000, so an unpressed object stays idle.
    if (since_ > cb::PressMotion::kSpringSeconds && !held_) return;
    since_ += float(world().time().deltaTime);
    if (held_ && !world().input().pointerHeld()) {
        held_ = false;
        since_ = 0;
    }
    const float pressed = held_ ? cb::PressMotion::pressIn(since_) : cb::PressMotion::springBack(since_);
    // With depth 0.35 on y, a pressed value of 1 leaves 0.65 of the height.
    transform().setLocalScale(restScale_ * (cb::Vec3(1) - axis * (depth * pressed)));
}
