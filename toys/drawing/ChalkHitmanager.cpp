/*
 * While the pointer is held, one cast at the board per frame decides everything: whether the tool
 * steps towards the finger, whether dust or sound starts and whether the contact point goes down
 * or up. Release raises the contact point again and hides the eraser's dust. Height changes in
 * both cases go through setContact, which remembers the last height in contactHeading_.
 */
#include "toys/drawing/ChalkHitmanager.h"

#include "platform/engine/render/ParticleSystem.h"
#include "toys/drawing/ToolFollow.h"

void ChalkHitmanager::onUpdate() {
    const cb::Input& input = world().input();
    if (input.pointerHeld()) {
        const bool onBoard = drawingtools::castOnPaper(world(), ray, hit);
        if (onBoard)
            drawingtools::stepTowards(world(), transform(), {hit.point.x + kRightOfFinger, hit.point.y, 0});
        if (onBoard && isEraser()) showDust(true);
        if (onBoard && !isEraser()) sound_.play(world(), "Chalk");
        // Only over the board: a touch on the tool bar must not mark the board under the tool.
        setContact(onBoard ? kContactDown : kContactUp);
    }
    if (input.pointerReleasedThisFrame()) {
        if (isEraser()) showDust(false);
        setContact(kContactUp);
    }
}

void ChalkHitmanager::onDisable() {
    // The point is moved directly here, without a tween, so the remembered height must go too. If
    // it still read kContactDown, the next touch would skip its tween and leave the point up.
    contactHeading_.reset();
    if (hitPointB) hitPointB->transform().setLocalPosition({0, kContactUp, 0});
}

void ChalkHitmanager::showDust(bool on) {
    if (transform().childCount() == 0) return;
    cb::GameObject& dust = transform().child(0)->gameObject();
    // Called in every held frame over the board; returning when nothing changes keeps the puff
    // from being started again each time.
    if (on == dust.activeSelf()) return;
    dust.setActive(on);
    if (cb::ParticleSystem* puff = dust.getComponent<cb::ParticleSystem>(); on && puff) puff->play();
}

void ChalkHitmanager::setContact(float y) {
    if (hitPointB) drawingtools::setContactHeight(world(), hitPointB->transform(), y, contactHeading_);
}
