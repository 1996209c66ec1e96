#pragma once
// The knife shop panel: one button per knife, a rotating showcase of the shown knife and a
// paid unlock. Knife i is child i of `buttonsParent` (its button), of `rotatingKnifeParent`
// (its showcase model) and of `knifeParent` (its in-game model), and `knifeSprites[i]` is
// its picture. Knife 0 is always unlocked; the others are unlocked for good, one key each
// ("KNIFEUNLOCKED" + index = 1), by a 3-second roulette over the knives still locked.
//
// The roulette is paid and stored in one step when it stops: closing the shop or leaving
// the scene while it hops costs nothing and unlocks nothing. It refuses to start, without
// spending, below the price or with nothing left to unlock. Locked knives are shown locked
// and cannot be picked. Cutting pauses while the panel is open; CloseShop brings the game
// screen back. Main thread only.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "soap/RewardedAdOffer.h"

class GameController;
class KnifeButton;

class ShopManager : public cb::Component {
public:
    static constexpr int kUnlockPrice = 500;
    static constexpr int kRewardCoins = 500;
    static constexpr double kRouletteSeconds = 3.0;

    // Set in scene data.
    cb::Ref<GameController> gameController;
    cb::Ref<cb::Transform> knifeParent;
    cb::Ref<cb::Transform> buttonsParent;
    std::vector<cb::SpritePtr> knifeSprites;
    cb::Ref<cb::ui::Button> unlockRandomButton;
    cb::Ref<cb::Transform> rotatingKnifeParent;
    cb::Color lockedKnifeTopColor, lockedKnifeBotColor, unlockedKnifeTopColor, unlockedKnifeBottomColor;
    cb::Ref<cb::AudioSource> randomSound;
    cb::Ref<cb::AudioSource> unlockedKnifeSound;
    cb::Ref<cb::GameObject> freeCoinsButton; // shows a rewarded advertisement for AddReward
    cb::Ref<cb::GameObject> showcaseStage;   // the world-space stage of the showcase, shown with the panel
    cb::Ref<cb::ui::Text> coinsText;         // the panel's own coin counter

    void OpenShop();
    void LoadData();
    bool IsKnifeUnlocked(int knifeIndex) const;
    bool AllKnivesUnlocked() const;
    void SelectKnife(int knifeIndex);
    void ShowKnife(int knifeIndex);
    void Switch(int index);
    void UnlockKnife();
    void UnlockKnife(int knifeIndex);
    void AddReward();
    void BackToShop();
    void ShowAds();
    void AddListeners() {}
    // The close button: hides the panel and brings the game screen back.
    void CloseShop();

    // Whether the unlock can be paid and has a knife to unlock.
    bool CanUnlock() const;
    bool isUnlocking() const { return unlocking; }
    int knifeCount() const;
    // The knife shown in the showcase and the game, -1 before any.
    int shownKnife() const { return shownKnife_; }
    const std::vector<cb::Ref<KnifeButton>>& buttons() const { return knifeButtons; }

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    cb::Sequence Roulette();
    void rebuildUnlockableKnives();
    int hop();
    void chargeAndUnlock(int chosen);
    void refreshUnlockButton();
    void refreshCoins();
    bool validKnife(int knifeIndex, const char* operation) const;
    void playVaried(const cb::Ref<cb::AudioSource>& source);

    std::vector<cb::Ref<KnifeButton>> knifeButtons;
    bool unlocking = false;
    std::vector<int> unlockableKnives;
    int shownKnife_ = -1;
    int shownCoins_ = -1;
    RewardedAdOffer freeCoinsOffer_;
};
