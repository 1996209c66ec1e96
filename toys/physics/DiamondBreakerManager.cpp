/*
 * A tap on the plate spawns a few diamonds as children of this object, and once enough have been
 * counted the press button appears. MovePressHydrulic lowers the press head; on arrival
 * pressArrived plays the hit, pushes the diamonds, shakes the camera and sends the head up again
 * after a delay. ApplyforceJum also schedules DestoryDiamond, which shatters the children. The
 * child list is thus the record of the diamonds, and hit links a tap to its spawns.
 */
#include "toys/physics/DiamondBreakerManager.h"

#include <vector>

#include "input/ScreenCast.h"
#include "platform/tween.h"
#include "toys/buttons/PressSounds.h"
#include "toys/physics/CameraShake.h"
#include "toys/physics/HitEffects.h"

namespace {
constexpr double kEffectSeconds = 2.0;
} // namespace

void DiamondBreakerManager::onStart() {
    if (!RayCaster) cb::logLine("DiamondBreakerManager on \"" + gameObject().name() + "\" has no plate to tap: taps do nothing");
    if (!diamondObj) cb::logLine("DiamondBreakerManager on \"" + gameObject().name() + "\" has no diamond: taps drop nothing");
}

void DiamondBreakerManager::onUpdate() {
    if (!world().input().pointerPressedThisFrame() || !tapOnPlate()) return;
    // Reset for each tap. The offset grows before each spawn, so the diamonds stand one step, two
    // steps and so on to the side of the tap, not on top of each other.
    xoffset = 0;
    hitParticalSpawn(hit.point, hitPartical);
    const int n = world().random().range(2, 4);
    for (int i = 0; i < n; ++i) {
        xoffset += kSpawnStep;
        Spawndiamond();
    }
}

bool DiamondBreakerManager::tapOnPlate() {
    cb::Ray ray;
    cb::RaycastHit found;
    if (!RayCaster || !cb::ScreenCast::toWorldRay(world(), world().input().pointerScreenPoint(), ray)) return false;
    // Hits at or above kTapCeiling do not count as taps on the plate.
    if (!RayCaster->raycast(ray, found, kRayLength) || found.point.y >= kTapCeiling) return false;
    // Written only for an accepted tap, so a rejected one leaves the last good point in place.
    hit = found;
    return true;
}

void DiamondBreakerManager::Spawndiamond() {
    if (diamondObj) {
        const cb::Vec3 at(hit.point.x + xoffset, hit.point.y, kSpawnZ);
        world().instantiate(diamondObj, at, cb::Quat(1, 0, 0, 0)).transform().setParent(&transform(), true);
    }
    // Spawns of one tap come in the same frame, so a sound already playing is left alone and not
    // stacked.
    if (!secondLibraryPlaying()) playOnSecondLibrary("spawndiamond");
    ++counter;
    // Tested on every spawn, so while the count is at kButtonAt or more, a later tap brings the
    // button back after a press has hidden it.
    if (counter >= kButtonAt && hydrulicbuttonPressObj) hydrulicbuttonPressObj->setActive(true);
}

void DiamondBreakerManager::MovePressHydrulic() {
    if (hydrulicbuttonPressObj) hydrulicbuttonPressObj->setActive(false);
    if (!pressHydrulicobj) {
        cb::logLine("DiamondBreakerManager: no press head to move");
        return;
    }
    // The tween runs on the press head and can outlast this component, so the callback holds a Ref
    // and checks it instead of using a bare `this`.
    const cb::Ref<DiamondBreakerManager> self(this);
    cb::tween::moveY(pressHydrulicobj->transform(), kPressedY, kTravelSeconds).onComplete([self] {
        if (self) self->pressArrived();
    });
}

void DiamondBreakerManager::pressArrived() {
    if (!secondLibraryPlaying()) playOnSecondLibrary("hitdiamond");
    ApplyforceJum();
    CameraShake::Shake(kShakeSeconds, kShakeAmount);
    if (pressHydrulicobj) cb::tween::moveY(pressHydrulicobj->transform(), kRaisedY, kTravelSeconds).setDelay(kRiseDelay);
}

void DiamondBreakerManager::ApplyforceJum() {
    for (cb::Transform* child : transform().children())
        if (cb::Rigidbody* body = child->gameObject().getComponent<cb::Rigidbody>())
            body->addForce(child->localPosition() * kBlastStrength + cb::Vec3(0, 1, 0));
    invoke("DestoryDiamond", kShatterDelay, [this] { DestoryDiamond(); });
}

void DiamondBreakerManager::DestoryDiamond() {
    // A copy of the list, so that destroying children cannot disturb the loop. It is taken when
    // the delay ends and so includes diamonds spawned after the blast.
    const std::vector<cb::Transform*> diamonds = transform().children();
    for (cb::Transform* child : diamonds) {
        cb::GameObject& diamond = child->gameObject();
        // An object already due for destruction can still be in the list; skipping it avoids a
        // second burst.
        if (diamond.destroyRequested()) continue;
        if (cb::Rigidbody* body = diamond.getComponent<cb::Rigidbody>()) body->setIsKinematic(true);
        hitParticalSpawn(child->position(), diamondblastparticalobj);
        world().destroy(diamond);
    }
}

void DiamondBreakerManager::hitParticalSpawn(cb::Vec3 pos, const cb::Template& part) {
    spawnEffect(world(), part, pos, kEffectSeconds);
}
