/*
 * Runs the fill ball of the level-complete panel and the controls around it. The fill is restored
 * from the preference store on creation, grown by the Fill sequence, and stored again when that
 * finishes: the new amount, or 0 once the ball is full. A full ball leads to the present instead
 * of Next. PresentOpened and PresentClosed bracket the present's time on screen and share
 * wheelHeld_, so the wheel comes back only if it was taken away.
 */
#include "soap/LevelComplete.h"

#include <cmath>

#include "shell/UI_SettingController.h"
#include "soap/GameController.h"
#include "soap/MyUtils.h"

void LevelComplete::onCreate() { setFill(world().prefs().getFloat("LASTFILL")); }

// The label uses the amount read back from the image, rounded to a whole percent: 0.456 shows as
// 46%.
void LevelComplete::setFill(float amount) {
    if (!ballFill) return;
    ballFill->setFillAmount(amount);
    if (fillPercentText) fillPercentText->text = std::to_string(std::lround(ballFill->fillAmount() * 100)) + "%";
}

cb::Sequence LevelComplete::Fill() {
    if (!ballFill || !gameController) {
        cb::logLine("LevelComplete on \"" + gameObject().name() + "\" lacks its fill ball or game controller");
        co_return;
    }
    const float initial = ballFill->fillAmount();
    // From 0.90 with a step of 0.15 the target is 1.05, so the ball is full about two thirds of
    // the way through the second.
    const float target = initial + world().random().range(0.12f, 0.17f);
    // The clock, not the fill, ends the loop: a float sum may never equal the target.
    for (double t = 0; t < 1;) {
        setFill(initial + (target - initial) * float(t));
        if (ballFill->fillAmount() >= 1) {
            openPresent();
            co_return;
        }
        GameController::COINS = MyUtils::SaturatedSum(GameController::COINS, 1);
        gameController->UpdateCoins();
        t += world().time().deltaTime;
        co_await cb::nextFrame();
    }
    // The loop's last pass stops short of t = 1, so the exact target is set here, and this may be
    // the step that fills the ball.
    setFill(target);
    if (ballFill->fillAmount() >= 1) {
        openPresent();
        co_return;
    }
    // Stored only now: a sequence ended during the loop leaves the earlier amount in the store.
    world().prefs().setFloat("LASTFILL", ballFill->fillAmount());
    ShowNextButton();
}

void LevelComplete::openPresent() {
    gameController->ShowPresentStuff(); // Next shows when the present closes
    setFill(0);
    world().prefs().setFloat("LASTFILL", 0);
}

void LevelComplete::PlayStarSound() {
    if (starSound && UI_SettingController::IsSoundOnn) starSound->play();
}

void LevelComplete::ShowNextButton() {
    if (nextButton) nextButton->setActive(true);
}

void LevelComplete::HideNextButton() {
    if (nextButton) nextButton->setActive(false);
}

void LevelComplete::ShowRewardWheel() {
    wheelHeld_ = false;
    if (rewardWheel) rewardWheel->setActive(true);
}

void LevelComplete::PresentOpened() {
    HideNextButton();
    if (!rewardWheel || !rewardWheel->activeSelf()) return; // a taken reward stays taken
    rewardWheel->setActive(false);
    wheelHeld_ = true;
}

void LevelComplete::PresentClosed() {
    ShowNextButton();
    if (!wheelHeld_) return;
    wheelHeld_ = false;
    // The wheel stays hidden if the panel itself has been switched off meanwhile; ShowRewardWheel
    // brings it back.
    if (rewardWheel && gameObject().activeSelf()) rewardWheel->setActive(true);
}

void LevelComplete::UpdateCoins(int multiplier) {
    // A balance of 2,000,000,000 times 3 stops at 2,147,483,647.
    GameController::COINS = MyUtils::SaturatedProduct(GameController::COINS, multiplier);
    if (gameController) gameController->UpdateCoins();
    if (videoBtn) videoBtn->setActive(false);
}
