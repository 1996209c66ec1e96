#pragma once
// The hub "mainScreen": the app-open advertisement once per launch, toy and game tiles that
// open their scene while carrying a copy of the settings overlay into it, and the store links.
// The back key asks before quitting: it shows QuitPrompt, and closes it again when it is up.
#include <memory>
#include <string>

#include "platform/engine.h"

class MainScreenController : public cb::Component {
public:
    // The settings overlay copied into the scene being opened.
    cb::Template settingCanvesObj;
    cb::Ref<cb::GameObject> loadingCaves;
    // "Leave Calmbox?": its buttons call ConfirmQuit and StayInGame.
    cb::Ref<cb::GameObject> QuitPrompt;

    // Bound to the tiles; identical.
    void LoadSelectedGameScreen(const std::string& activityName);
    void LoadSceneWithActionComplete(const std::string& st);
    void MoreGamelink();
    void OnClickRateUs();
    void AskToQuit();
    void ConfirmQuit();
    void StayInGame();

    void onStart() override;
    void onUpdate() override;

private:
    std::shared_ptr<cb::SceneLoad> load_;
};
