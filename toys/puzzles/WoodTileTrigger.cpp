/*
 * Plays the sound from the piece that hits, not from this object, and checks the sound setting at
 * each collision.
 */
#include "toys/puzzles/WoodTileTrigger.h"

#include "platform/engine/audio/AudioSource.h"
#include "shell/UI_SettingController.h"

void WoodTileTrigger::onCollisionEnter2D(const cb::Collision2D& collision) {
    cb::GameObject* other = collision.gameObject;
    if (!other || other->tag() != "woodTile" || !UI_SettingController::IsSoundOnn) return;
    if (cb::AudioSource* knock = other->getComponent<cb::AudioSource>()) knock->play();
}
