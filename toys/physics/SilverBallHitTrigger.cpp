/*
 * Plays the audio source of the object that ran in, not one on this object; a ball without a
 * source makes no sound.
 */
#include "toys/physics/SilverBallHitTrigger.h"

#include "platform/engine/audio/AudioSource.h"
#include "shell/UI_SettingController.h"

void SilverBallHitTrigger::onCollisionEnter(const cb::Collision& collision) {
    cb::GameObject* other = collision.gameObject;
    if (!other || other->tag() != "silverBall" || !UI_SettingController::IsSoundOnn) return;
    if (cb::AudioSource* click = other->getComponent<cb::AudioSource>()) click->play();
}
