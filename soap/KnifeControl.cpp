/*
 * Moves the knife with the pointer and frees the standing cells it touches. While cutting is
 * allowed and the state is GAME, each update first looks for cells under the knife, unless it is
 * tilted up, and then applies the drag. Cutter drives it from outside: it hands over the parent of
 * the current cells, calls CanCut for the starting height, writes targetY for later layers and
 * calls CantCut at the end. Released cells become moving bodies with a limited lifetime.
 */
#include "soap/KnifeControl.h"

#include <algorithm>
#include <string>

#include "platform/engine/ui/EventSystem.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundsManager.h"
#include "soap/GameController.h"

void KnifeControl::onStart() {
    box = getComponent<cb::BoxCollider>();
    if (additionnalCollider) additionnalCollider->setActive(false);
    initialPosition = transform().position();
    initialAngles = transform().localEulerAngles();
    goingUpAngles = initialAngles + cb::Vec3(90, 0, 0);
}

void KnifeControl::onUpdate() {
    if (!canCut || GameController::gameState != GameState::GAME) return;
    // Cut tests the knife where it stands before this frame's drag, with the tilt the last drag
    // left.
    if (!goingUp) Cut();
    DragControl();
}

cb::Vec3 KnifeControl::correctedPointer() const {
    const cb::IVec2 screen = world().screenSize();
    const cb::Vec3 p = world().input().pointerScreenPoint();
    return {p.x - float(screen.x / 2), p.y - float(screen.y / 2), p.z};
}

bool KnifeControl::pointerOnInterface() const {
    const auto* events = world().findSystem<cb::ui::EventSystem>();
    // Without an event system no press counts as the interface's, and every drag moves the knife.
    return events && !events->raycastAll(world().input().pointerPosition()).empty();
}

void KnifeControl::DragControl() {
    const cb::Input& input = world().input();
    if (input.pointerPressedThisFrame()) {
        dragOnInterface_ = pointerOnInterface();
        // Both points restart at the press, so the first held frame measures from here and not
        // from the end of the last drag.
        slidePressedPos = slideReleasedPos = correctedPointer();
    } else if (dragOnInterface_) {
        // Taps and drags on a button or a panel are the interface's, down to the release.
        if (input.pointerReleasedThisFrame() || !input.pointerHeld()) dragOnInterface_ = false;
    } else if (input.pointerHeld()) {
        const cb::Vec3 cur = correctedPointer();
        slideReleasedPos = cur;
        const cb::IVec2 screen = world().screenSize();
        // The shift is a share of the screen, so a drag feels alike at any resolution: 100 pixels
        // on a width of 1000 give 0.1 * moveSpeedCoef, and the knife moves 0.3 of that.
        const float dx = (cur.x - slidePressedPos.x) * moveSpeedCoef / float(screen.x);
        const float dz = (cur.y - slidePressedPos.y) * moveSpeedCoefZ / float(screen.y);
        const cb::Vec3 at = transform().position();
        transform().setPosition({std::clamp(at.x + 0.3f * dx, -maxX, maxX), at.y,
                                 std::clamp(at.z + 0.3f * dz, -maxZ, maxZ)});
        // Moving up the screen tilts the knife and suspends cutting; moving down or holding still
        // brings it back to the cutting angle.
        tilt(dz > 0);
        slidePressedPos = correctedPointer();
    } else if (input.pointerReleasedThisFrame()) {
        // Dragging keeps the current height, so a targetY that Cutter writes for a new layer takes
        // effect here, when the pointer is let go.
        transform().setPosition({initialPosition.x, targetY, initialPosition.z});
    }
}

void KnifeControl::tilt(bool up) {
    goingUp = up;
    transform().setLocalEulerAngles(up ? goingUpAngles : initialAngles);
    if (additionnalCollider) additionnalCollider->setActive(up);
}

void KnifeControl::Cut() {
    if (!box || !stageCells) return;
    const cb::Vec3 centre = transform().position() + knifeCorrection;
    const cb::Quat orientation = cb::eulerToQuat(transform().localEulerAngles());
    cb::Physics::overlapBox(world(), centre, box->size() * 0.5f, orientation, cb::PhysicsLayers::All, touching_);
    bool released = false;
    for (cb::Collider* collider : touching_) {
        cb::GameObject& cell = collider->gameObject();
        // Only the standing cells of this stage: not the bar, the knife or a later layer.
        if (cell.transform().parent() != stageCells.get()) continue;
        cb::Rigidbody* body = cell.getComponent<cb::Rigidbody>();
        // A released cell can stay under the same parent until it is destroyed. It is no longer
        // kinematic, so it is not released, sounded or counted again.
        if (body && body->isKinematic()) {
            release(*body);
            released = true;
        }
    }
    // One soft pulse for the frame's slice, however many cells it freed.
    if (released && UI_SettingController::IsHapticOnn) world().haptics().pulse(cb::HapticType::SoftImpact);
}

void KnifeControl::release(cb::Rigidbody& cell) {
    ++cellsReleased_;
    if (soundsManager) soundsManager->PlaySoapSound();
    cell.setIsKinematic(false);
    // Up at 5 units a second, and off the bar: outwards from the bar's centre, tumbling.
    const cb::BoxCollider* cellBox = cell.getComponent<cb::BoxCollider>();
    // The box was fitted to the cell's own mesh, so its centre marks the piece even where the
    // object's pivot lies elsewhere.
    const cb::Vec3 centre = cellBox ? cell.transform().transformPoint(cellBox->center()) : cell.transform().position();
    cb::Vec2 outwards{centre.x, centre.z - 0.5f};
    // A centre at x 3, z 4.5 gives (3, 4) and the direction (0.6, 0.8). A cell right at the middle
    // has no direction to normalize, so it goes along x.
    outwards = glm::length(outwards) > 1e-3f ? glm::normalize(outwards) : cb::Vec2(1, 0);
    cb::Random& random = world().random();
    cell.setVelocity(cb::Vec3(outwards.x, 0, outwards.y) * kReleaseSpread + cb::Vec3(0, 5, 0));
    cell.setAngularVelocity({random.range(-6.0f, 6.0f), random.range(-6.0f, 6.0f), random.range(-6.0f, 6.0f)});
    // A cell that comes to rest beside the kill zone must not hold the stage up for ever.
    world().destroy(cell.gameObject(), kReleasedCellLifetime);
}

void KnifeControl::CanCut(float y) {
    targetY = y;
    const cb::Vec3 at = transform().position();
    transform().setPosition({at.x, y, at.z});
    canCut = true;
}

void KnifeControl::CantCut() {
    canCut = false;
    transform().setPosition(initialPosition);
}

void KnifeControl::SetKnife(int knifeIndex) {
    // The negative test comes first because the cast would turn -1 into a huge index. With three
    // knives, 0 to 2 are accepted, and a refused index leaves the shown knife as it is.
    if (knifeIndex < 0 || size_t(knifeIndex) >= knifeRenderers.size()) {
        cb::logLine("SetKnife: no knife " + std::to_string(knifeIndex));
        return;
    }
    for (size_t i = 0; i < knifeRenderers.size(); ++i)
        if (knifeRenderers[i]) knifeRenderers[i]->setActive(int(i) == knifeIndex);
}
