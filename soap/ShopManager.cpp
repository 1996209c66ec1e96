/*
 * Runs the knife shop: marks the owned knives, switches the one shown, and sells a random locked
 * one for coins. Ownership lives in the preference store and is read from there at each check. One
 * knife index serves the buttons, the rotating models and the in-game models. LoadData has to fill
 * knifeButtons before a knife can be selected or won. A purchase runs as the Roulette sequence,
 * which charges only at its end; unlocking stays set until then, or until the panel is disabled,
 * and blocks selection and a second purchase.
 */
#include "soap/ShopManager.h"

#include <string>

#include "shell/UI_SettingController.h"
#include "soap/MyUtils.h"
#include "soap/GameController.h"
#include "soap/KnifeButton.h"
#include "sound/SoundVariation.h"

namespace {

// Knife 3 is stored under "KNIFEUNLOCKED3". The number is the button's place among its parent's
// children, so reordering them moves ownership to other knives.
std::string knifeKey(int knifeIndex) { return "KNIFEUNLOCKED" + std::to_string(knifeIndex); }

cb::GameObject* childObject(const cb::Ref<cb::Transform>& parent, int index) {
    cb::Transform* child = parent ? parent->child(index) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

} // namespace

void ShopManager::onEnable() {
    // Taps on the panel must not move the knife or cut the soap behind it.
    if (GameController::gameState == GameState::GAME) GameController::gameState = GameState::MENU;
    if (showcaseStage) showcaseStage->setActive(true);
    // The video for free coins: the one the reward wheel showed is spent, and nothing else
    // would ask for the next before the next level's wheel.
    RewardedAdOffer::EnsureLoading();
    OpenShop();
}

void ShopManager::onStart() { LoadData(); }

// The balance and the buttons are polled each frame, so a change made elsewhere shows up without
// the shop being told.
void ShopManager::onUpdate() {
#ifndef NDEBUG
    // A developer's shortcut for a paid unlock; release builds have no such key.
    if (world().input().keyPressedThisFrame(cb::Key::A)) UnlockKnife();
#endif
    refreshUnlockButton();
    refreshCoins();
    // While this offer's advertisement is on screen it may no longer count as loaded; the pending
    // test keeps the button from vanishing meanwhile.
    if (freeCoinsButton) freeCoinsButton->setActive(RewardedAdOffer::Available() || freeCoinsOffer_.pending());
}

// If unlocking stayed set after the sequence was cut off, SelectKnife and UnlockKnife would refuse
// every call when the shop opens again.
void ShopManager::onDisable() {
    // Leaving the panel ends the roulette sequence; nothing was charged or unlocked.
    unlocking = false;
    if (showcaseStage) showcaseStage->setActive(false);
}

void ShopManager::OpenShop() { refreshUnlockButton(); }

void ShopManager::LoadData() {
    cb::PrefsStore& prefs = world().prefs();
    // Knife 0 is owned from the start, and this is stored before the loop reads it so that its
    // button comes out unlocked.
    prefs.setInt(knifeKey(0), 1);
    const int n = knifeCount();
    // One entry per child, so positions match knife indices; a child without a KnifeButton leaves
    // its entry empty, which later code tests for.
    knifeButtons.assign(size_t(n), {});
    for (int i = 0; i < n; ++i) {
        const bool unlocked = IsKnifeUnlocked(i);
        KnifeButton* button = childObject(buttonsParent, i)->getComponent<KnifeButton>();
        if (!button) {
            cb::logLine("Knife button " + std::to_string(i) + " has no KnifeButton");
            continue;
        }
        if (size_t(i) < knifeSprites.size()) button->Configure(knifeSprites[size_t(i)]);
        button->SetSelected(i == 0);
        knifeButtons[size_t(i)] = button;
        if (unlocked) {
            button->Unlock();
            button->SetGradient(unlockedKnifeTopColor, unlockedKnifeBottomColor);
        } else {
            button->Lock();
            button->SetGradient(lockedKnifeTopColor, lockedKnifeBotColor);
        }
    }
    refreshUnlockButton();
}

bool ShopManager::IsKnifeUnlocked(int knifeIndex) const { return world().prefs().getInt(knifeKey(knifeIndex)) == 1; }

// With no knives at all 0 equals 0 and the answer is true, which makes CanUnlock false and hides
// the unlock button.
bool ShopManager::AllKnivesUnlocked() const {
    int unlocked = 0;
    for (int i = 0; i < knifeCount(); ++i) unlocked += IsKnifeUnlocked(i);
    return unlocked == knifeCount();
}

int ShopManager::knifeCount() const { return buttonsParent ? buttonsParent->childCount() : 0; }

bool ShopManager::CanUnlock() const {
    return GameController::COINS >= kUnlockPrice && !AllKnivesUnlocked();
}

void ShopManager::SelectKnife(int knifeIndex) {
    // Refused during the roulette, which moves the same selection mark.
    if (!validKnife(knifeIndex, "SelectKnife") || unlocking) return;
    if (!IsKnifeUnlocked(knifeIndex)) {
        cb::logLine("Knife " + std::to_string(knifeIndex) + " is locked");
        return;
    }
    Switch(knifeIndex);
    ShowKnife(knifeIndex);
}

void ShopManager::ShowKnife(int knifeIndex) {
    const int models = rotatingKnifeParent ? rotatingKnifeParent->childCount() : 0;
    for (int t = 0; t < models; ++t) {
        childObject(rotatingKnifeParent, t)->setActive(t == knifeIndex);
        // The rotating models set the count; there may be fewer in-game models, hence the test.
        if (cb::GameObject* inGame = childObject(knifeParent, t)) inGame->setActive(t == knifeIndex);
    }
    shownKnife_ = knifeIndex;
    playVaried(randomSound);
}

void ShopManager::Switch(int index) {
    for (size_t a = 0; a < knifeButtons.size(); ++a)
        if (knifeButtons[a]) knifeButtons[a]->SetSelected(int(a) == index);
}

void ShopManager::UnlockKnife() {
    if (unlocking) return;
    if (!CanUnlock()) {
        cb::logLine(AllKnivesUnlocked() ? "Every knife is already unlocked" : "Not enough coins to unlock a knife");
        return;
    }
    // Set before the sequence starts, because Roulette clears the flag itself and setting it
    // afterwards could undo that.
    unlocking = true;
    startSequence(Roulette(), "Roulette");
    // Greys out the unlock button at once instead of at the next update.
    OpenShop();
}

// Only stores the ownership: the charge and the button's new look are left to chargeAndUnlock.
void ShopManager::UnlockKnife(int knifeIndex) { world().prefs().setInt(knifeKey(knifeIndex), 1); }

void ShopManager::AddReward() {
    GameController::COINS = MyUtils::SaturatedSum(GameController::COINS, kRewardCoins);
    if (gameController) gameController->UpdateCoins();
}

void ShopManager::BackToShop() {
    if (gameController) gameController->SetMenu();
}

void ShopManager::ShowAds() {
    // The reward callback captures this as a plain pointer; naming this component as owner keeps
    // the callback from running once the shop is gone.
    freeCoinsOffer_.Show(cb::Ref<cb::Component>(this), [this] { AddReward(); }, [this] {
        if (freeCoinsButton) freeCoinsButton->setActive(false);
    });
}

void ShopManager::CloseShop() {
    gameObject().setActive(false);
    if (gameController) gameController->SetGame();
}

cb::Sequence ShopManager::Roulette() {
    rebuildUnlockableKnives();
    if (unlockableKnives.empty()) {
        unlocking = false;
        co_await cb::nextFrame();
        co_return;
    }
    double timer = 0, switchTimer = 0;
    // The wait before a hop grows by one frame time after each hop, so the roulette slows down: at
    // a steady frame rate the hops fall on passes 1, 3, 6, 10 and so on.
    double timeToSwitch = world().time().deltaTime;
    int chosen = unlockableKnives.front();
    Switch(chosen);
    while (timer < kRouletteSeconds) {
        const double dt = world().time().deltaTime;
        switchTimer += dt;
        if (switchTimer >= timeToSwitch) {
            timeToSwitch += dt;
            switchTimer = 0;
            chosen = hop();
        }
        timer += dt;
        co_await cb::nextFrame();
    }
    // The knife marked when the time runs out is the one bought, so what the player sees last is
    // what they get.
    chargeAndUnlock(chosen);
    unlocking = false;
    co_await cb::nextFrame();
}

// Knives without a button are left out, which is why chargeAndUnlock can use the chosen button
// without testing it.
void ShopManager::rebuildUnlockableKnives() {
    unlockableKnives.clear();
    for (int i = 0; i < knifeCount(); ++i)
        if (!IsKnifeUnlocked(i) && size_t(i) < knifeButtons.size() && knifeButtons[size_t(i)])
            unlockableKnives.push_back(i);
}

int ShopManager::hop() {
    // The draws are independent, so the same knife may come up twice running.
    const int next = unlockableKnives[size_t(world().random().range(0, int(unlockableKnives.size())))];
    Switch(next);
    playVaried(randomSound);
    return next;
}

// The price is taken and the knife stored in the same frame, so the store never holds one
// without the other.
void ShopManager::chargeAndUnlock(int chosen) {
    Switch(chosen);
    // Checked again because the roulette ran for a while after UnlockKnife looked at the balance.
    // Falling short here charges nothing and unlocks nothing, and passing means the subtraction
    // cannot go below zero.
    if (GameController::COINS < kUnlockPrice) {
        cb::logLine("Not enough coins to unlock a knife");
        refreshUnlockButton();
        return;
    }
    GameController::COINS -= kUnlockPrice;
    if (gameController) gameController->UpdateCoins();
    KnifeButton& button = *knifeButtons[size_t(chosen)];
    button.Unlock();
    button.SetGradient(unlockedKnifeTopColor, unlockedKnifeBottomColor);
    UnlockKnife(chosen);
    ShowKnife(chosen);
    if (unlockedKnifeSound && UI_SettingController::IsSoundOnn) unlockedKnifeSound->play();
    refreshUnlockButton();
}

void ShopManager::refreshUnlockButton() {
    if (!unlockRandomButton) return;
    const bool anyLocked = !AllKnivesUnlocked();
    // Hidden once every knife is owned; while one is still locked the button stays visible and is
    // only disabled, during a roulette or when coins are short.
    unlockRandomButton->gameObject().setActive(anyLocked);
    unlockRandomButton->interactable = anyLocked && !unlocking && GameController::COINS >= kUnlockPrice;
}

void ShopManager::refreshCoins() {
    // The text is formatted again only when the balance differs from the one last shown, since
    // this runs every frame.
    if (!coinsText || shownCoins_ == GameController::COINS) return;
    shownCoins_ = GameController::COINS;
    coinsText->text = MyUtils::FormatAmountString(GameController::COINS);
}

bool ShopManager::validKnife(int knifeIndex, const char* operation) const {
    // An index within the list whose button is missing is refused like one outside it.
    if (knifeIndex >= 0 && size_t(knifeIndex) < knifeButtons.size() && knifeButtons[size_t(knifeIndex)]) return true;
    cb::logLine(std::string(operation) + ": no knife " + std::to_string(knifeIndex));
    return false;
}

void ShopManager::playVaried(const cb::Ref<cb::AudioSource>& source) {
    if (!source || !UI_SettingController::IsSoundOnn) return;
    // Level and pitch are drawn anew for each play, so a run of roulette hops varies.
    const SoundVariation take = SoundVariation::draw(world().random());
    source->playOneShot(source->clip(), take.level, take.pitch);
}
