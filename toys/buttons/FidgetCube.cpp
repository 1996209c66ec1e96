/*
 * Activates the cube's second child at start, or logs when there are fewer than two.
 */
#include "toys/buttons/FidgetCube.h"

void FidgetCube::onStart() {
    if (transform().childCount() < 2) {
        cb::logLine("FidgetCube on \"" + gameObject().name() + "\" has " + std::to_string(transform().childCount()) +
                    " children, needs 2");
        return;
    }
    transform().child(1)->gameObject().setActive(true);
}

void FidgetCube::PlaySpinningBallSound() {
    // Any "Sound" value other than 0 counts as muted.
    if (world().prefs().getInt("Sound") != 0 || !spiningBall || spiningBall->isPlaying()) return;
    spiningBall->play();
}
