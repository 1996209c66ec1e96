#pragma once
// The level-complete panel: its fill ball grows by a random step each time the fill runs,
// paying one coin per frame while it fills, and opens a present container when it is full.
// The fill is kept in the preference store as "LASTFILL".
#include "platform/engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class GameController;

class LevelComplete : public cb::Component {
public:
    cb::Ref<GameController> gameController;
    cb::Ref<cb::ui::Image> ballFill; // fill amount 0..1
    cb::Ref<cb::ui::Text> fillPercentText;
    cb::Ref<cb::AudioSource> starSound;
    cb::Ref<cb::GameObject> nextButton;
    cb::Ref<cb::GameObject> videoBtn;
    cb::Ref<cb::GameObject> rewardWheel; // the reward wheel, hidden once its reward is taken

    void onCreate() override;

    // The fill: one second on its own clock from the current fill to a step of 0.12 to 0.17
    // above it, one coin per frame until the ball is full or the step is done.
    cb::Sequence Fill();
    void FillBall() { HideNextButton(); }
    void PlayStarSound();
    void ShowNextButton();
    void HideNextButton();
    // Brings the reward wheel back for the next showing of the panel: taking a reward hides it,
    // and every level after that came without one.
    void ShowRewardWheel();
    // The present opens over the panel and has the screen until its coins are home: the wheel
    // steps aside (the box opened behind the swinging needle) and comes back with a fresh
    // spin, and Next waits (pressed early, it took the present away with its coins unpaid).
    void PresentOpened();
    void PresentClosed();
    // Multiplies the whole balance (saturating) and hides the watch-video button.
    void UpdateCoins(int multiplier);

private:
    bool wheelHeld_ = false;

    void setFill(float amount);
    void openPresent();
};
