/*
 * Shows a random nail set and turns a tap into a chain of three tweens: the rig moves over the
 * spot, the pivot swings down, then back. Each stage is started by the completion of the one
 * before, and swinging_ stays raised from moveAbove until endSwing. The nails report through the
 * static isnailHitFound, which endSwing reads once the pivot is back at rest.
 */
#include "toys/physics/HammerHitManager.h"

#include <string>

#include "input/ScreenCast.h"
#include "platform/tween.h"
#include "toys/physics/HitEffects.h"
#include "toys/physics/NailHammerTriggerPress.h"

namespace {
constexpr double kEffectSeconds = 1.0;
constexpr double kPopInSeconds = 0.3;
} // namespace

bool HammerHitManager::isnailHitFound = false;
CB_PROCESS_VALUES_RESET(HammerHitManager, [] { HammerHitManager::isnailHitFound = false; });

void HammerHitManager::onStart() {
    if (!pivot()) cb::logLine("HammerHitManager on \"" + gameObject().name() + "\" has no hammer with a pivot: taps do nothing");
    ActiveNailOneSetRandomly();
}

void HammerHitManager::ActiveNailOneSetRandomly() {
    if (nailsetsArr.empty()) {
        cb::logLine("HammerHitManager on \"" + gameObject().name() + "\" has no nail sets to show");
        return;
    }
    // Resetting comes before the chosen set is shrunk to zero below, so a nail that first records
    // its rest here sees its parent's unshrunk scale.
    for (const cb::Ref<cb::GameObject>& set : nailsetsArr)
        if (set) resetSet(*set);
    const int index = world().random().range(0, int(nailsetsArr.size()));
    cb::GameObject* shown = nailsetsArr[size_t(index)].get();
    if (!shown) {
        cb::logLine("HammerHitManager: nail set " + std::to_string(index) + " is gone; no set is shown");
        return;
    }
    shown->setActive(true);
    shown->transform().setLocalScale(cb::Vec3(0));
    cb::tween::scale(shown->transform(), cb::Vec3(1), kPopInSeconds);
}

void HammerHitManager::resetSet(cb::GameObject& set) {
    set.setActive(false);
    // Only z is put back to 0; the first child keeps its x and y.
    if (cb::Transform* first = set.transform().child(0)) {
        const cb::Vec3 p = first->localPosition();
        first->setLocalPosition({p.x, p.y, 0});
    }
    for (NailHammerTriggerPress* nail : set.getComponentsInChildren<NailHammerTriggerPress>(true)) nail->ResetNail();
}

void HammerHitManager::onUpdate() {
    const cb::Input& input = world().input();
    if (!input.pointerPressedThisFrame() || swinging_ || !pivot()) return;
    cb::Ray ray;
    cb::RaycastHit hit;
    if (!cb::ScreenCast::raycast(world(), input.pointerScreenPoint(), ray, hit, kRayLength)) return;
    if (hit.point.z >= kTapLimitZ) return;
    moveAbove(hit.point);
}

void HammerHitManager::moveAbove(cb::Vec3 point) {
    swinging_ = true;
    if (hammerCollider) hammerCollider->setEnabled(false);
    const cb::Ref<HammerHitManager> self(this);
    // The rig is used unchecked because onUpdate has just found a pivot on it. The height is a
    // constant, not added to the tapped y: a tap at (2, 1, 4) sends the rig to (2, 15, 4). The
    // callback runs later, so it tests self in case the manager has gone by then.
    cb::tween::move(hammerFacehitTransform->transform(), {point.x, kHangHeight, point.z}, kStageSeconds)
        .onComplete([self] {
            if (self) self->swingDown();
        });
}

void HammerHitManager::swingDown() {
    const cb::Ref<HammerHitManager> self(this);
    cb::Transform* swing = pivot();
    if (!swing) return;
    cb::tween::localRotate(*swing, kSwungDown, kStageSeconds).onComplete([self] {
        if (self) self->swingBack();
    });
}

void HammerHitManager::swingBack() {
    const cb::Ref<HammerHitManager> self(this);
    cb::Transform* swing = pivot();
    if (!swing) return;
    cb::tween::localRotate(*swing, cb::Vec3(0), kStageSeconds).onComplete([self] {
        if (self) self->endSwing();
    });
}

// Reached about 0.3 s after the tap, three stages of 0.1 s. This is the one place that lowers
// swinging_, so taps are answered again from here.
void HammerHitManager::endSwing() {
    swinging_ = false;
    if (hammerCollider) hammerCollider->setEnabled(true);
    if (!isnailHitFound) return;
    // Lowered before the effect, so several nails rung in one swing give a single effect and the
    // next swing starts with a clean flag.
    isnailHitFound = false;
    if (hammerFacehitTransform) hitParticalSpawn(hammerFacehitTransform->transform().position(), nailHitPartical);
}

void HammerHitManager::hitParticalSpawn(cb::Vec3 colPos, const cb::Template& part) {
    spawnEffect(world(), part, colPos, kEffectSeconds);
}

// Looked up afresh at each stage instead of being stored, so a rig that disappears between two
// stages yields null rather than a stale pointer.
cb::Transform* HammerHitManager::pivot() const {
    return hammerFacehitTransform ? hammerFacehitTransform->transform().child(0) : nullptr;
}
