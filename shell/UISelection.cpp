/*
 * Moves the player between the start screen, the selection screen and other scenes by switching
 * objects on and off and by loading scenes behind the loading screen. Enabling the component
 * counts towards the rating prompt and picks the first screen; after that each frame checks the
 * back key. The scene loads and Home() share the loading() guard, so a request made during a load
 * is dropped. backPress ties the back key to the prompt: it records that the key opened it, and
 * closing the prompt then quits.
 */
#include "shell/UISelection.h"

#include <limits>

#include "shell/Setting.h"
#include "shell/ShellLinks.h"
#include "shell/UI_SettingController.h"

bool UISelection::showMain = true;
CB_PROCESS_VALUES_RESET(UISelection, [] { UISelection::showMain = true; });

namespace {
constexpr float kOverlaySpeed = 0.5f;
constexpr int kActivationsPerPrompt = 4;
constexpr const char* kInterstitialLine = "this is interstitial add";
constexpr const char* kHub = "mainScreen";
} // namespace

void UISelection::setActive(const cb::Ref<cb::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// ---------------------------------------------------------------- activation and back key

void UISelection::onEnable() {
    if (!RatingBar) return; // the home-button instances of toy scenes
    countActivation();
    showStartOrSelection();
}

// With a stored count of 3 this activation makes 4, so the prompt appears and the count restarts
// at 0. Once "Rated" is set, the count goes on rising without a prompt.
void UISelection::countActivation() {
    cb::PrefsStore& prefs = world().prefs();
    const int stored = prefs.getInt("RateCount");
    // A stored count at the top of the range stays there rather than overflowing.
    const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    prefs.setInt("RateCount", count);
    if (count >= kActivationsPerPrompt && prefs.getInt("Rated") == 0) {
        prefs.setInt("RateCount", 0);
        setActive(RatingBar, true);
    }
}

void UISelection::showStartOrSelection() {
    setActive(StartScreen, showMain);
    setActive(SelectionScreen, !showMain);
    // The flag is static and so outlasts this component: coming back from a toy scene opens the
    // selection screen.
    showMain = false;
}

void UISelection::onUpdate() { handleBackKey(); }

// The order of the checks decides what one key press does: the first case that applies uses it up,
// starting with open settings.
void UISelection::handleBackKey() {
    if (!world().input().keyPressedThisFrame(cb::Key::Escape)) return;
    if (closeOpenSettings()) return;
    if (!RatingBar) return Home(); // a toy scene's instance: the back key is its home button
    if (loading()) return;
    // From the selection screen the back key leads to the start screen first, like its Back
    // button; the prompt and the quit belong to the start screen.
    if (!RatingBar->activeInHierarchy() && SelectionScreen && SelectionScreen->activeInHierarchy()) return BackMain();
    if (world().prefs().getInt("Rated") != 0) return;
    if (!RatingBar->activeInHierarchy()) {
        backPress = true;
        RatingBar->setActive(true);
    } else if (backPress) {
        // The key opened the prompt earlier, so pressing it again while the prompt shows means
        // quit. A prompt raised by countActivation leaves backPress false and is merely closed.
        Exit();
    } else {
        RatingBar->setActive(false);
        backPress = false;
    }
}

// Like a dialog, an open settings dialog or slide-in panel is closed by the back key.
bool UISelection::closeOpenSettings() {
    if (UI_SettingController* overlay = UI_SettingController::Instance.get(); overlay && overlay->CloseSettingDialog())
        return true;
    for (Setting* panel : world().findObjectsOfType<Setting>()) {
        if (!panel->settingIsOpen) continue;
        // Toggling closes the panel because only open ones get here; returning at once limits a
        // key press to one panel.
        panel->ToggleAnimator();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- entries and screens

void UISelection::Select(int index) {
    if (index < 0 || index >= int(Buttons.size())) {
        cb::logLine("UISelection on \"" + gameObject().name() + "\" has no toy entry " + std::to_string(index));
        return;
    }
    // The old entry is restored before the new one is shown. Selecting the same entry twice
    // therefore still ends with its panel visible and its button hidden.
    if (Current) {
        setActive(Current->Button, true);
        setActive(Current->Main, false);
    }
    Current = Buttons[size_t(index)];
    setActive(Current->Button, false);
    setActive(Current->Main, true);
}

void UISelection::BackMain() {
    cb::logLine(kInterstitialLine);
    setActive(StartScreen, true);
    setActive(SelectionScreen, false);
}

void UISelection::GoToSelection() {
    cb::logLine(kInterstitialLine);
    setActive(SelectionScreen, true);
    setActive(StartScreen, false);
}

// ---------------------------------------------------------------- loading scenes

// A second tap while a load is under way would start a second, competing load.
bool UISelection::loading() const { return (heldLoad_ && !heldLoad_->isDone()) || overlayLoad_; }

void UISelection::prepareLoad() {
    cb::logLine(kInterstitialLine);
    setActive(ObjectToHide, false);
}

// Loads in the background while the overlay plays, and lets the scene take over only when the
// overlay completes.
void UISelection::LoadScene(const std::string& name) {
    if (loading()) return;
    prepareLoad();
    heldLoad_ = world().loadSceneAsync(name);
    // Without this the new scene could replace the current one before the overlay has finished.
    if (heldLoad_) heldLoad_->setAllowSceneActivation(false);
    // Captures the load itself rather than this component, so the callback does not depend on the
    // component still existing.
    auto activate = [load = heldLoad_] {
        if (load) load->setAllowSceneActivation(true);
    };
    if (!loadingScreen) {
        cb::logLine("UISelection on \"" + gameObject().name() + "\" has no loading screen; loading at once");
        // The hold set above has to be lifted here too, or the scene would never activate.
        return activate();
    }
    loadingScreen->ShowLoadingScreen(kOverlaySpeed).OnComplete(activate);
}

// Unlike the named form, this starts no load until the overlay completes, so overlayLoad_ stands
// in for the missing load handle in loading().
void UISelection::LoadScene() {
    if (loading()) return;
    prepareLoad();
    auto loadCurrent = [self = cb::Ref<UISelection>(this)] {
        // The component may be destroyed while the overlay is still running.
        if (!self) return;
        // Cleared even when no entry is current, so that later requests are not blocked.
        self->overlayLoad_ = false;
        if (self->Current) self->world().loadScene(self->Current->scene);
    };
    if (!loadingScreen) {
        cb::logLine("UISelection on \"" + gameObject().name() + "\" has no loading screen; loading at once");
        return loadCurrent();
    }
    // Set before the overlay starts, because the completion callback is what clears it.
    overlayLoad_ = true;
    loadingScreen->ShowLoadingScreen(kOverlaySpeed).OnComplete(loadCurrent);
}

void UISelection::Home() {
    UI_SettingController* overlay = UI_SettingController::Instance.get();
    // LoadScene makes its own loading() check; the overlay's route below does not, hence the
    // separate check there.
    if (homeScene != kHub || !overlay) return LoadScene(homeScene);
    if (loading()) return;
    cb::logLine(kInterstitialLine);
    overlay->MainMeneScreenLoad();
}

// ---------------------------------------------------------------- rating prompt and exit

void UISelection::CloseRatingbar() {
    setActive(RatingBar, false);
    if (backPress) Exit();
}

void UISelection::RateNow() {
    world().app().openUrl(ShellLinks::appDetailsPage(world()));
    world().prefs().setInt("Rated", 1);
    setActive(RatingBar, false);
}

void UISelection::Exit() {
    cb::logLine(kInterstitialLine);
    world().app().quit();
}

void UISelection::QuitApplication() { Exit(); }
