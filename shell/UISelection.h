#pragma once
// Navigation of the toy collection "Main": the start screen and the selection screen, the
// current toy entry, toy scenes loaded behind the progress overlay, the rating prompt and
// the back key. In toy scenes an instance without a rating bar serves the home button and
// the back key, both Home(). An open settings dialog or panel takes the back key first.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

#include "shell/LoadingScreen.h"
#include "shell/UIButtons.h"

class UISelection : public cb::Component {
public:
    std::vector<UIButtons> Buttons;
    // One of Buttons once Select has run; empty before.
    std::optional<UIButtons> Current;
    // The rating prompt; empty on the instances in toy scenes.
    cb::Ref<cb::GameObject> RatingBar;
    cb::Ref<LoadingScreen> loadingScreen;
    cb::Ref<cb::GameObject> ObjectToHide;
    cb::Ref<cb::GameObject> StartScreen;
    cb::Ref<cb::GameObject> SelectionScreen;
    bool backPress = false;
    // Where Home() leads: the toy box, or the hub ("mainScreen") for a game opened from the
    // hub, which goes back the way the carried settings overlay's home button does.
    std::string homeScene = "Main";
    // Memory only: true at process start, cleared once the start screen has been shown.
    static bool showMain;

    // Bound to buttons. Select checks `index` against Buttons.
    void Select(int index);
    void LoadScene(const std::string& name);
    void LoadScene();
    void Home();
    void BackMain();
    void GoToSelection();
    void CloseRatingbar();
    // The rating prompt's rate button: opens this app's store page and stops the prompt
    // for good ("Rated" = 1).
    void RateNow();
    void Exit();
    void QuitApplication();

    void onEnable() override;
    void onUpdate() override;

private:
    void countActivation();
    void showStartOrSelection();
    void handleBackKey();
    bool closeOpenSettings();
    void prepareLoad();
    bool loading() const;
    static void setActive(const cb::Ref<cb::GameObject>& object, bool active);

    std::shared_ptr<cb::SceneLoad> heldLoad_;
    bool overlayLoad_ = false; // LoadScene() waiting for its overlay
};
