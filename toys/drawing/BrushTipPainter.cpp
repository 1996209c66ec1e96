/*
 * Gates each physics step on the pointer state, casts a short ray from the tip along its downward
 * axis and starts the sound on a tagged hit.
 */
#include "toys/drawing/BrushTipPainter.h"

#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"

void BrushTipPainter::onPhysicsStep() {
    const cb::Input& input = world().input();
    if (mouseSingleClick ? !input.pointerPressedThisFrame() : !input.pointerHeld()) return;
    cb::RaycastHit hit;
    if (!cb::Physics::raycast(world(), transform().position(), -transform().up(), hit, kReach)) return;
    if (hit.gameObject() && hit.gameObject()->compareTag("nailPaint")) sound_.play(world(), "dipPaint");
}
