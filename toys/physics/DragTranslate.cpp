/*
 * Each frame handles the sliding sound, then moves the object by the finger movement, converted
 * from pixels to world space through ScreenDepth. Move wraps Translate: it lets it place the
 * object at its undamped target, measures how far it went, and holds back in remainingDelta the
 * part that damping leaves for later frames. A second carry, deltaDifference, is in pixels and is
 * cleared once no finger is left.
 */
#include "toys/physics/DragTranslate.h"

#include <glm/geometric.hpp>

#include "platform/engine/audio/AudioSource.h"
#include "platform/gestures/Dampening.h"
#include "platform/gestures/TouchSelectable.h"
#include "shell/UI_SettingController.h"

void DragTranslate::onCreate() {
    Use.updateRequiredSelectable(getComponent<cb::TouchSelectable>());
    previous = transform().position();
}

void DragTranslate::onUpdate() {
    SlidingSound();
    Move();
}

void DragTranslate::SlidingSound() {
    cb::AudioSource* sound = aSource.get();
    if (!useAudio || !sound || !slected) return;
    const cb::Vec3 d = previous - transform().position();
    // The distance is squared and runs straight from the last recorded spot, so a threshold of 0.5
    // means about 0.71 units.
    if (glm::dot(d, d) <= threshold || sound->isPlaying()) return;
    if (UI_SettingController::IsSoundOnn) sound->play();
    previous = transform().position();
}

void DragTranslate::Move() {
    const cb::Vec3 old = transform().localPosition();
    // Translate must start from the undamped target, or movement still owed from earlier frames
    // would be left out of its conversion.
    transform().setLocalPosition(old + remainingDelta);
    const cb::Vec3 before = transform().localPosition();
    Translate();
    remainingDelta += transform().localPosition() - before;
    const float f = cb::dampenFactor(Dampening, float(world().time().deltaTime));
    // With 4 units outstanding and f = 0.25, rest is 3 and the object advances 1 this frame; f = 1
    // leaves nothing owed.
    const cb::Vec3 rest = remainingDelta * (1 - glm::clamp(f, 0.0f, 1.0f));
    transform().setLocalPosition(old + remainingDelta - rest);
    remainingDelta = rest;
}

void DragTranslate::Translate() {
    const auto fingers = Use.getFingers(world());
    const cb::Vec2 movement = cb::FingerFilter::screenDelta(fingers);
    if (!ScreenDepth.resolveCamera(world())) {
        cb::logLine("Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
        return;
    }
    if (fingers.empty()) deltaDifference = cb::Vec2(0);
    cb::Vec2 sp;
    if (!ScreenDepth.tryConvertToScreen(world(), transform().position(), sp)) return;
    if (TrackScreenPosition) {
        TrackedTranslate(sp, movement);
        return;
    }
    cb::Vec3 to;
    if (ScreenDepth.tryConvert(world(), sp + movement, to)) transform().setPosition(to);
}

void DragTranslate::TrackedTranslate(cb::Vec2 sp, cb::Vec2 movement) {
    cb::Vec3 to;
    if (ScreenDepth.tryConvert(world(), sp + movement + deltaDifference, to)) transform().setPosition(to);
    cb::Vec2 now = sp;
    ScreenDepth.tryConvertToScreen(world(), transform().position(), now);
    // If 10 pixels of movement shift the object only 8 on screen, 2 are carried over; if the
    // conversion failed, the whole movement is.
    deltaDifference += movement - (now - sp);
}
