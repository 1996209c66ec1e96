#include "toys/pop/SimpleDimpleManager.h"

#include "input/HitFilter.h"
#include "input/MultiTouch.h"
#include "input/ScreenCast.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/PressSounds.h"
#include "toys/pop/RefillCascade.h"

namespace {

void announce() {
    if (SoundManager_vesk* library = SoundManager_vesk::Instance.get()) library->PlayOneShotVaried("pop", 1.0f);
}

void show(const cb::Ref<cb::GameObject>& dimple) {
    if (dimple) dimple->setActive(true);
}

} // namespace

void SimpleDimpleManager::onStart() {
    if (blendObjArr.empty()) cb::logLine("SimpleDimpleManager on \"" + gameObject().name() + "\" has no dimples");
}

void SimpleDimpleManager::HandleMobileInput() {
    cb::MultiTouch::forEachTouch(world().input(), [this](cb::Vec3 position) { HandleInput(position); });
}

void SimpleDimpleManager::HandleInput(cb::Vec3 position) {
    if (!cb::ScreenCast::raycast(world(), position, ray, hit) || !cb::HitFilter::tagIs(hit, "Blend")) return;
    // A refill shows the dimples while `count` still holds the full board; presses wait for
    // its end, so every press is counted and only one refill runs at a time.
    if (refilling()) return;
    press(*hit.gameObject());
}

void SimpleDimpleManager::press(cb::GameObject& dimple) {
    dimple.setActive(false); // out of the physics scene at once: one press per dimple
    ++count;
    playOnSecondLibrary("pop");
    if (UI_SettingController::IsHapticOnn) world().haptics().pulse(cb::HapticType::Selection, false, false);
    if (refilling()) startSequence(ResetBlends(), "ResetBlends");
}

cb::Sequence SimpleDimpleManager::ResetBlends() {
    cb::logLine("Reset Blends");
    return cb::refillInBursts(cb::randomOrder(blendObjArr, world().random()), announce, show, [this] {
        cb::logLine("Reset");
        count = 0;
    });
}
