/*
 * Runs the game's loop: load the balance and level, spawn a soap, and on completion wait a second,
 * raise the level, bring the next soap and show the panel. CheckForLevelComplete guards the entry
 * through gameState, which SetGame opens again for the next bar. The present is a side path:
 * ShowPresentStuff hides the game screen, and HidePresentStuff brings it back and may replace a
 * bar not yet started. COINS and LEVEL are static, so onCreate refreshes them from the
 * preferences.
 */
#include "soap/GameController.h"

#include <algorithm>

#include "shell/BackgroundManager.h"
#include "shell/UI_SettingController.h"
#include "soap/CoinPlane.h"
#include "soap/LevelComplete.h"
#include "soap/MyUtils.h"
#include "soap/ParticleControlScript.h"
#include "soap/SoapManager.h"

namespace {
void playIfSoundOn(const cb::Ref<cb::AudioSource>& source) {
    if (source && UI_SettingController::IsSoundOnn) source->play();
}
} // namespace

void GameController::onCreate() {
    COINS = world().prefs().getInt("COINS");
    if (coinsText) coinsText->text = std::to_string(COINS);
    LEVEL = world().prefs().getInt("LEVEL");
    UpdateLevelText();
}

void GameController::onStart() {
    // Filled before SetGame, because HideAllCGs works on this list.
    canvases = {GAME};
    SetGame();
}

void GameController::onDisable() {
    if (!lastPresentStuff || !controlledCoins || controlledCoins->running()) return; // flying coins pay themselves
    // A negative count is taken as zero, so closing the scene cannot lower the balance: 100 coins
    // with a count of 20 become 120, with -5 they stay 100.
    COINS = MyUtils::SaturatedSum(COINS, std::max(controlledCoins->coinsCount, 0));
    StoreCoins(world());
}

void GameController::SetGame() {
    MyUtils::HideAllCGs(canvases, GAME);
    gameState = GameState::GAME;
    // Only the first call spawns a soap here. SetNextLevel spawns its own before it calls SetGame,
    // so without the flag each new level would get two.
    if (first && soapManager) {
        soapManager->SpawnSoap(LEVEL);
        first = false;
    }
}

void GameController::SetLevelComplete() {
    gameState = GameState::LEVELCOMPLETE;
    if (levelCompleteParticles) levelCompleteParticles->play();
    startSequence(LevelCompleteSequence(), "LevelCompleteSequence");
}

cb::Sequence GameController::LevelCompleteSequence() {
    co_await cb::waitSeconds(1);
    // Raised before SetNextLevel, which spawns the soap by this number: a LEVEL of 4 becomes 5, is
    // stored as 5 and shows as "Level 6".
    LEVEL = MyUtils::SaturatedSum(LEVEL, 1);
    world().prefs().setInt("LEVEL", LEVEL);
    UpdateLevelText(); // the label follows the level at once, not at the next visit
    SetNextLevel();
    // The panel waits out the hidden item's flight: shown at once, it covered the reveal.
    ShowLevelComplete();
    co_await cb::nextFrame();
}

void GameController::CheckForLevelComplete() {
    // SetLevelComplete moves the state out of GAME, so further calls do nothing until SetGame
    // restores it about a second later. Otherwise one finished bar could raise the level twice.
    if (gameState != GameState::GAME) return;
    SetLevelComplete();
    playIfSoundOn(levelCompleteSound);
    cb::logLine("Level Complete");
    if (confettiBurstParticles) {
        confettiBurstParticles->transform().setPosition({0, -5, 0});
        confettiBurstParticles->play();
    }
}

void GameController::SetNextLevel() {
    if (backgroundManager) backgroundManager->SetRandomGradient();
    if (soapManager) soapManager->SpawnSoap(LEVEL);
    SetGame();
}

// Used when a present closes. LEVEL was not raised for it, so an untouched bar is replaced by
// another of the same level.
void GameController::SetNextLevel1() {
    if (backgroundManager) backgroundManager->SetRandomGradient();
    // The present may close while the player is already cutting the next bar: that bar stays.
    if (soapManager && !soapManager->BarStarted()) soapManager->SpawnSoap(LEVEL);
}

void GameController::SetGameover() { gameState = GameState::GAMEOVER; }

void GameController::SetShop() {
    MyUtils::HideAllCGs(canvases, {});
    if (shopManager) shopManager->gameObject().setActive(true);
}

void GameController::Settings() {
    if (settingsParent && settingsParent->activeSelf())
        HideSettings();
    else
        ShowSettings();
}

void GameController::ShowSettings() {
    if (settingsParent) settingsParent->setActive(true);
}

void GameController::HideSettings() {
    if (settingsParent) settingsParent->setActive(false);
}

void GameController::SetAnimalGAme() {
    const int next = gameObject().scene().buildIndex() + 1;
    // With three scenes, build index 1 leads to 2, while index 2 gives 3, which is past the end,
    // and the current scene stays.
    if (next >= int(world().sceneList().size())) {
        cb::logLine("GameController: no scene follows build index " + std::to_string(next - 1));
        return;
    }
    world().loadScene(next);
}

void GameController::UpdateCoins() {
    if (coinsText) coinsText->text = std::to_string(COINS);
    StoreCoins(world());
}

void GameController::StoreCoins(cb::World& world) { world.prefs().setInt("COINS", COINS); }

void GameController::UpdateLevelText() {
    // Widened before adding, so the largest 32-bit level does not overflow in the label.
    if (levelText) levelText->text = "Level " + std::to_string(int64_t(LEVEL) + 1);
}

void GameController::ShowPresentStuff() {
    MyUtils::HideAllCGs(canvases, {});
    // The previous present goes first, as lastPresentStuff can keep track of only one.
    if (lastPresentStuff) world().destroy(*lastPresentStuff);
    if (presentStuff) lastPresentStuff = world().instantiate(presentStuff);
    if (levelCompletePanel) levelCompletePanel->PresentOpened();
}

void GameController::HidePresentStuff() {
    if (lastPresentStuff) world().destroy(*lastPresentStuff);
    // Cleared at once, so onDisable no longer pays for this present and HideLevelComplete does not
    // close it again.
    lastPresentStuff.reset();
    // The present hid every group; without the game screen the player would be left with
    // no coin counter, level label or buttons.
    MyUtils::HideAllCGs(canvases, GAME);
    if (levelCompletePanel) levelCompletePanel->PresentClosed();
    SetNextLevel1();
}

void GameController::ShowLevelComplete() {
    if (!levelCompletePanel) return;
    levelCompletePanel->ShowRewardWheel(); // a fresh spin with the panel
    levelCompletePanel->gameObject().setActive(true);
    levelCompletePanel->FillBall();
    levelCompletePanel->startSequence(levelCompletePanel->Fill(), "Fill");
}

void GameController::HideLevelComplete() {
    if (levelCompletePanel) levelCompletePanel->gameObject().setActive(false);
    if (lastPresentStuff) HidePresentStuff();
}

void GameController::PlayControlledCoins() { startSequence(ControlledCoinsAfterPause(), "PlayControlledCoins"); }

// The middle of the screen, in the plane the coins fly in: a pixel position taken as a
// world position would burst them far outside the view.
cb::Sequence GameController::ControlledCoinsAfterPause() {
    co_await cb::waitSeconds(1.5);
    // Checked after the pause, since either object may have gone during the 1.5 seconds.
    if (!controlledCoins || !starImage) co_return;
    const cb::Vec2 centre = cb::Vec2(world().screenSize()) * 0.5f;
    controlledCoins->PlayControlledParticles(coinPlanePoint(world(), centre),
                                             &cb::ui::RectTransform::of(starImage->gameObject()), false, false, false);
}

void GameController::PlayStarParticles() {
    if (!starParticles || !starImage) return;
    starParticles->PlayControlledParticles(cb::Vec3(0), &cb::ui::RectTransform::of(starImage->gameObject()), false,
                                           false, false);
}
