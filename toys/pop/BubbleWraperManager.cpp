#include "toys/pop/BubbleWraperManager.h"

#include <string>

#include "input/HitFilter.h"
#include "input/MultiTouch.h"
#include "input/ScreenCast.h"
#include "shell/UI_SettingController.h"
#include "sound/SoundManager_vesk.h"
#include "toys/buttons/PressSounds.h"

namespace {

constexpr double kFrameSeconds = 0.02;

// Clip `index` of the second library on its main voice, unless that voice still plays: a
// burst or refill sound that comes while one is heard stays silent.
void playUnlessPlaying(int index) {
    SoundManager_vesk* library = SoundManager_vesk::Instance.get();
    if (!library || !library->aSource || library->aSource->isPlaying()) return;
    playIndexOnSecondLibrary(index);
}

void setColliderEnabled(cb::GameObject& bubble, bool enabled) {
    if (cb::Collider2D* collider = bubble.getComponent<cb::Collider2D>()) collider->setEnabled(enabled);
}

} // namespace

void BubbleWraperManager::onStart() {
    if (bubbleSprArr.empty()) cb::logLine("BubbleWraperManager on \"" + gameObject().name() + "\" has no bubbles");
    if (bubblePopAnimatedHealtySprites.empty())
        cb::logLine("BubbleWraperManager on \"" + gameObject().name() + "\" has no intact bubble looks");
    runningBurst_.assign(bubbleSprArr.size(), 0);
}

void BubbleWraperManager::onUpdate() {
    MobileInput();
    if (world().input().pointerReleasedThisFrame() && counterclear >= int(bubbleSprArr.size())) {
        counterclear = 0;
        startSequence(ButtonPressRealseDownAnimation(), "ButtonPressRealseDownAnimation");
    }
}

void BubbleWraperManager::MobileInput() {
    cb::MultiTouch::forEachTouch(world().input(), [this](cb::Vec3 position) { CheckHit(position); });
}

void BubbleWraperManager::CheckHit(cb::Vec3 position) {
    const cb::Camera* camera = cb::Camera::main(world());
    if (!camera) return;
    // At this depth a camera looking along +z lands the point on the sheet's plane z = 0.
    position.z = -camera->transform().position().z;
    const cb::RaycastHit2D hit = cb::ScreenCast::pointCast(world(), position);
    if (!cb::HitFilter::nameIs(hit, "Bolla")) return;
    burst(*hit.gameObject());
    ++counterclear;
}

void BubbleWraperManager::burst(cb::GameObject& bubble) {
    const uint64_t id = startSequence(ButtonPressDownAnimation(bubble), "ButtonPressDownAnimation");
    if (const int index = indexOf(bubble); index >= 0) runningBurst_[size_t(index)] = id;
}

cb::Sequence BubbleWraperManager::ButtonPressDownAnimation(cb::Ref<cb::GameObject> hitOutObj) {
    playUnlessPlaying(0);
    if (UI_SettingController* settings = UI_SettingController::Instance.get()) settings->PlayNiceVibration();
    setColliderEnabled(*hitOutObj, false); // out of reach until the refill
    cb::Ref<cb::SpriteRenderer> look = hitOutObj->getComponent<cb::SpriteRenderer>();
    for (const cb::SpritePtr& frame : bubblePopAnimatedSprites) {
        co_await cb::waitSeconds(kFrameSeconds);
        if (look) look->sprite = frame;
    }
    if (const int index = hitOutObj ? indexOf(*hitOutObj) : -1; index >= 0) runningBurst_[size_t(index)] = 0;
    countBurst();
}

void BubbleWraperManager::countBurst() {
    ++hitcounter;
    if (hitcounterText) hitcounterText->text = std::to_string(hitcounter);
}

cb::Sequence BubbleWraperManager::ButtonPressRealseDownAnimation() {
    for (int index = 0; index < int(bubbleSprArr.size()); ++index) {
        co_await cb::waitSeconds(kFrameSeconds);
        playUnlessPlaying(1);
        restore(index);
    }
}

// A flip-book still running on the bubble would overwrite the intact look: it ends here,
// and its burst is counted as it would have been at its last frame.
void BubbleWraperManager::restore(int index) {
    if (uint64_t& running = runningBurst_[size_t(index)]; running != 0) {
        stopSequence(running);
        running = 0;
        countBurst();
    }
    cb::SpriteRenderer* bubble = bubbleSprArr[size_t(index)].get();
    if (!bubble) return;
    setColliderEnabled(bubble->gameObject(), true);
    if (!bubblePopAnimatedHealtySprites.empty()) {
        const int look = world().random().range(0, int(bubblePopAnimatedHealtySprites.size()));
        bubble->sprite = bubblePopAnimatedHealtySprites[size_t(look)];
    }
}

int BubbleWraperManager::indexOf(const cb::GameObject& bubble) const {
    for (size_t i = 0; i < bubbleSprArr.size(); ++i)
        if (bubbleSprArr[i] && &bubbleSprArr[i]->gameObject() == &bubble) return int(i);
    return -1;
}
