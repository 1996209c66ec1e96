/*
 * Drives the hub through three inputs: start, the back key and taps on tiles or links. The load
 * handle kept by LoadSelectedGameScreen is the shared state: while it is unfinished, further taps
 * and the back key are ignored.
 */
#include "shell/MainScreenController.h"

#include "ads/GoogleAdMobController.h"
#include "shell/PrivacyPolicy.h"
#include "shell/ShellLinks.h"

void MainScreenController::onStart() {
    if (!PrivacyPolicy::GameStarted) return;
    // Cleared before the controller lookup, so the request is used up even when no ad controller
    // exists.
    PrivacyPolicy::GameStarted = false;
    if (GoogleAdMobController* ads = GoogleAdMobController::instance.get())
        ads->ShowAppOpenAd();
    else
        cb::logLine("MainScreenController: no ad controller, app-open advertisement skipped");
}

void MainScreenController::onUpdate() {
    if (!world().input().keyPressedThisFrame(cb::Key::Escape)) return;
    if (load_ && !load_->isDone()) return; // on the way into a toy already
    // A missing prompt also takes the AskToQuit branch, which logs and leaves the app running.
    if (QuitPrompt && QuitPrompt->activeSelf())
        StayInGame();
    else
        AskToQuit();
}

void MainScreenController::AskToQuit() {
    if (!QuitPrompt) {
        cb::logLine("MainScreenController on \"" + gameObject().name() + "\" has no quit prompt; not quitting");
        return;
    }
    QuitPrompt->setActive(true);
}

void MainScreenController::ConfirmQuit() { world().app().quit(); }

void MainScreenController::StayInGame() {
    if (QuitPrompt) QuitPrompt->setActive(false);
}

void MainScreenController::LoadSelectedGameScreen(const std::string& activityName) {
    // A second tap before the first scene replaced this one would load it twice.
    if (load_ && !load_->isDone()) return;
    load_ = world().loadSceneAsync(activityName);
    // The overlay is instantiated only when a load really began; a null handle also leaves the
    // tiles usable.
    if (load_ && settingCanvesObj) world().instantiate(settingCanvesObj);
}

void MainScreenController::LoadSceneWithActionComplete(const std::string& st) { LoadSelectedGameScreen(st); }

void MainScreenController::MoreGamelink() { world().app().openUrl(ShellLinks::developerPage(world())); }

void MainScreenController::OnClickRateUs() { world().app().openUrl(ShellLinks::appDetailsPage(world())); }
