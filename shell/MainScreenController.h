#pragma once
// The hub "mainScreen": the app-open advertisement once per launch, toy and game tiles that
// open their scene while carrying a copy of the settings overlay into it, and the store links.
#include <memory>
#include <string>

#include "platform/engine.h"

class MainScreenController : public cb::Component {
public:
    // The settings overlay copied into the scene being opened.
    cb::Template settingCanvesObj;
    cb::Ref<cb::GameObject> loadingCaves;

    // Bound to the tiles; identical.
    void LoadSelectedGameScreen(const std::string& activityName);
    void LoadSceneWithActionComplete(const std::string& st);
    void MoreGamelink();
    void OnClickRateUs();

    void onStart() override;

private:
    std::shared_ptr<cb::SceneLoad> load_;
};
