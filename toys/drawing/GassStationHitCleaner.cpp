/*
 * Each held frame casts the pointer into the scene and, when it meets the object named "Durt",
 * pulls the sponge there, shows the foam and checks how much dirt is left. firstPos carries the
 * pointer's last position from frame to frame, so that sound and pulse need real movement while
 * the sponge and foam do not. Release hides the foam.
 */
#include "toys/drawing/GassStationHitCleaner.h"

#include <algorithm>

#include "platform/engine/physics/Physics.h"
#include "platform/painting/ChannelCounterText.h"
#include "shell/UI_SettingController.h"

void GassStationHitCleaner::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerHeld()) {
        Scrub(input.pointerScreenPoint());
        // Scrub returns early when the finger is off the dirt, so the position is also stored
        // here. Otherwise coming back onto the dirt would be measured from the point where the
        // finger left it.
        firstPos = input.pointerScreenPoint();
    }
    if (input.pointerReleasedThisFrame()) showFoam(false);
}

void GassStationHitCleaner::Scrub(cb::Vec3 pointer) {
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera || !spoungeObj) return;
    ray = camera->screenPointToRay(pointer);
    if (!cb::Physics::raycast(world(), ray, hit) || !hit.gameObject() || hit.gameObject()->name() != "Durt") return;
    cb::Transform& sponge = spoungeObj->transform();
    const cb::Vec3 s = sponge.position();
    const cb::Vec3 p = hit.point;
    const float dt = float(world().time().deltaTime);
    // Taken from the sponge's position before the move below, since afterwards p - s would no
    // longer be the direction of travel.
    const cb::Quat turnTarget = cb::lookRotation(p - s, sponge.up());
    sponge.setPosition(s + (p - s) * std::clamp(dt * 100.0f, 0.0f, 1.0f));
    // With the sponge practically on the target the direction has no meaning, so the turn is
    // dropped and the old rotation stays. At the default speed of 1.3, a 0.02 s frame turns it
    // 0.026 of the way.
    if (glm::length(p - s) > 1e-4f)
        sponge.setRotation(glm::slerp(sponge.rotation(), turnTarget, std::clamp(rotationSpeed * dt, 0.0f, 1.0f)));
    showFoam(true);
    const bool moved = glm::length(cb::Vec2(pointer) - cb::Vec2(firstPos)) > kMovedPixels;
    // The pulse comes with each scrub sound, not with every frame of movement.
    if (moved && scrubSound_.play(world(), "durtcleaner"))
        if (UI_SettingController* settings = UI_SettingController::Instance.get()) settings->PlayNiceVibration();
    checkClean();
    firstPos = pointer;
}

void GassStationHitCleaner::checkClean() {
    // -1 stands for a missing counter and fails the test below, so the button is never offered
    // without a real count. A count of 1100 or 0 passes, 1101 does not.
    const int left = counterDisplay ? counterDisplay->firstCountA() : -1;
    if (left >= 0 && left <= kCleanCount && replayButton) replayButton->setActive(true);
}

void GassStationHitCleaner::showFoam(bool on) {
    if (!spoungeObj || spoungeObj->transform().childCount() == 0) return;
    spoungeObj->transform().child(0)->gameObject().setActive(on);
}

void GassStationHitCleaner::RePlayCurrentScene() { world().loadScene(world().activeScene().buildIndex()); }
