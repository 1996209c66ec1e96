#pragma once
// The soap game's controller: the game state, the coin balance and the level shared by every
// component of the game, the game screen's canvas groups, the level-complete sequence that
// raises the level and brings the next soap, and the present container.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "soap/GameState.h"

class BackgroundManager;
class ParticleControlScript;
class LevelComplete;
class SoapManager;

class GameController : public cb::Component {
public:
    // Shared by the whole program and kept across scene loads; COINS and LEVEL are reloaded
    // from the preference store at every creation of the controller.
    inline static GameState gameState = GameState::MENU;
    inline static int32_t COINS = 0;
    inline static int32_t LEVEL = 0; // zero-based: the label shows LEVEL + 1

    cb::Ref<cb::Component> shopManager; // the knife shop; SetShop activates its object
    cb::Ref<SoapManager> soapManager;
    cb::Ref<BackgroundManager> backgroundManager;
    cb::Ref<cb::ui::CanvasGroup> GAME; // the game screen
    cb::Ref<cb::GameObject> settingsParent;
    cb::Ref<cb::ui::Text> coinsText;
    cb::Ref<cb::ui::Text> levelText;
    cb::Ref<cb::ParticleSystem> confettiBurstParticles;
    cb::Ref<cb::AudioSource> levelCompleteSound;
    cb::Template presentStuff; // the present container template
    cb::Ref<cb::ParticleSystem> levelCompleteParticles;
    // The level-complete panel: shown, its ball filling, when the next soap comes (the hidden
    // item of the finished one has flown out on a clear screen); closed by its next button
    // through HideLevelComplete.
    cb::Ref<LevelComplete> levelCompletePanel;
    bool first = true;
    // Coin effects: both fly their coins onto the rectangle of starImage.
    cb::Ref<ParticleControlScript> starParticles;
    cb::Ref<ParticleControlScript> controlledCoins;
    cb::Ref<cb::ui::Image> starImage;
    std::vector<cb::Ref<cb::ui::CanvasGroup>> canvases;
    cb::Ref<cb::GameObject> lastPresentStuff;

    void onCreate() override;
    void onStart() override;
    // A present left before its coins set off (the scene closing) still pays them.
    void onDisable() override;

    void SetGame();
    void SetLevelComplete();
    void CheckForLevelComplete();
    void SetNextLevel();
    void SetNextLevel1();
    void SetGameover();
    void SetMenu() {}
    void SetShop();
    void Settings();
    void ShowSettings();
    void HideSettings();
    void SetAnimalGAme();
    void UpdateCoins();
    // Stores COINS as "COINS"; for a coin paid when no controller is left (a scene closing).
    static void StoreCoins(cb::World& world);
    void UpdateLevelText();
    void ShowPresentStuff();
    void HidePresentStuff();
    void ShowLevelComplete();
    // Closes the panel, and the present if one is still shown.
    void HideLevelComplete();
    // After 1.5 seconds, controlledCoins burst from the middle of the screen.
    void PlayControlledCoins();
    // starParticles burst from the world origin.
    void PlayStarParticles();

private:
    cb::Sequence LevelCompleteSequence();
    cb::Sequence ControlledCoinsAfterPause();

    inline static const bool processValuesReset_ = cb::registerProcessValuesReset([] {
        gameState = GameState::MENU;
        COINS = 0;
        LEVEL = 0;
    });
};
