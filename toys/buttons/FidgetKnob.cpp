/*
 * Each press restarts the object's tweens of id "1" and plays "shake".
 */
#include "toys/buttons/FidgetKnob.h"

#include "platform/tween.h"
#include "toys/buttons/PressSounds.h"

void FidgetKnob::onPointerDown() {
    cb::logLine("Animation Play Call");
    cb::TweenSystem::of(world()).restart(gameObject(), "1");
    playOneShotOnMainLibrary("shake", 1.0f);
}
