/*
 * Two independent flows meet here. Dragging over the object named "sand" moves the dust to the hit
 * point and plays the drag sound, using firstPos to tell movement from a resting finger.
 * SandRemover raises the wave's animator flag and starts washAway, which clears the drawing part
 * way through the wave and lowers the flag at its end; washesRunning_ counts the overlapping runs.
 */
#include "toys/drawing/SandHitController.h"

#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/Animator.h"
#include "platform/painting/ClearAllButton.h"
#include "sound/SoundManager_vesk.h"

void SandHitController::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerHeld()) {
        Drag(input.pointerScreenPoint());
        // Stored even when Drag returned early off the sand, so that coming back is measured from
        // the last frame only.
        firstPos = input.pointerScreenPoint();
    }
    if (input.pointerReleasedThisFrame() && hitDustPart)
        if (cb::ParticleSystem* dust = hitDustPart->getComponent<cb::ParticleSystem>()) dust->stop();
}

void SandHitController::Drag(cb::Vec3 pointer) {
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera) return;
    ray = camera->screenPointToRay(pointer);
    if (!cb::Physics::raycast(world(), ray, hit) || !hit.gameObject() || hit.gameObject()->name() != "sand") return;
    const bool moved = glm::length(cb::Vec2(pointer) - cb::Vec2(firstPos)) > kMovedPixels;
    if (moved && hitDustPart) {
        hitDustPart->transform().setPosition(hit.point);
        // Started only when idle, because this runs in each frame of movement and the dust should
        // keep flowing. Release stops it.
        if (cb::ParticleSystem* dust = hitDustPart->getComponent<cb::ParticleSystem>(); dust && !dust->isPlaying())
            dust->play();
    }
    if (moved) dragSound_.play(world(), "sanddrag");
    firstPos = pointer;
}

void SandHitController::SandRemover() {
    setWave(true);
    startSequence(washAway(), "washAway");
    if (SoundManager_vesk* library = SoundManager_vesk::Instance.get()) library->PlayAudio("watercome", false);
}

cb::Sequence SandHitController::washAway() {
    // Presses at 0 s and 1.5 s clear at 1 s and 2.5 s. The first run ends at 2.4 s and leaves the
    // count at 1, so the flag stays up until the second ends at 3.9 s.
    ++washesRunning_;
    co_await cb::waitSeconds(kWashDelay);
    if (cb::ClearAllButton* wash = clearAll.get()) wash->ClearAll();
    // Only the rest of the wave, 2.4 - 1.0 = 1.4 s, since the first wait has already used the wash
    // delay.
    co_await cb::waitSeconds(kWaveSeconds - kWashDelay);
    // The wave can come again: the last wash of a run of presses sets the flag back.
    if (--washesRunning_ == 0) setWave(false);
}

void SandHitController::setWave(bool on) {
    if (!WaterPlane) return;
    if (cb::ui::Animator* wave = WaterPlane->getComponent<cb::ui::Animator>()) wave->setBool("WaterPlane", on);
}
