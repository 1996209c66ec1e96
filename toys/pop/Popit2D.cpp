/*
 * Hides the bubble under each touch and counts it, and starts the refill once the count equals the
 * total taken at start. The count is also the gate for touches: it keeps its full value while the
 * refill brings bubbles back, and drops to zero only after the last one. Before onStart has
 * collected the bubbles, the list is empty and no hit gets through.
 */
#include "toys/pop/Popit2D.h"

#include "input/MultiTouch.h"
#include "input/ScreenCast.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager.h"
#include "toys/pop/RefillCascade.h"

namespace {
void playPop() {
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried("pop", 1.0f);
}
} // namespace

void Popit2D::onStart() {
    if (!PopitsParent) {
        cb::logLine("Popit2D on \"" + gameObject().name() + "\" has no PopitsParent");
        return;
    }
    total = PopitsParent->childCount();
    popits.clear();
    for (cb::BoxCollider2D* box : PopitsParent->gameObject().getComponentsInChildren<cb::BoxCollider2D>())
        popits.emplace_back(box);
    initialized = true;
}

void Popit2D::MobileInput() {
    cb::MultiTouch::forEachTouch(world().input(), [this](cb::Vec3 position) { CheckHit(position); });
}

void Popit2D::CheckHit(cb::Vec3 position) {
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera) return;
    // At this depth a camera looking along +z lands the point on the board's plane z = 0.
    position.z = -camera->transform().position().z;
    const cb::RaycastHit2D hit = cb::ScreenCast::pointCast(world(), position);
    if (!hit || hit.gameObject()->tag() != "obj" || count >= int(popits.size())) return;
    pop(*hit.gameObject());
}

void Popit2D::pop(cb::GameObject& bubble) {
    bubble.setActive(false); // out of the physics scene at once: one pop per bubble
    ++count;
    playPop();
    if (UI_SettingController::IsHapticOnn) world().haptics().pulse(cb::HapticType::Selection, false, false);
    if (count == total) startSequence(ResetBlends(), "ResetBlends");
}

void Popit2D::show(const cb::Ref<cb::BoxCollider2D>& popit) {
    if (popit) popit->gameObject().setActive(true);
}

// With 25 bubbles the step is 5: after half a second four appear silently, then pops announce the
// 5th, 10th, 15th, 20th and 25th.
cb::Sequence Popit2D::ResetBlends() {
    cb::logLine("Reset Blends");
    return cb::refillInBursts(cb::randomOrder(popits, world().random()), playPop, show, [this] {
        cb::logLine("Reset");
        count = 0;
    });
}

void Popit2D::EnablePopit() {
    // Enabling the component before onStart has filled the list must leave the board as it is.
    if (!initialized) return;
    for (const auto& popit : popits) show(popit);
    count = 0;
}
