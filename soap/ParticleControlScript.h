#pragma once
// The homing coin effect: a burst of `coinsCount` coin particles is emitted where the
// effect stands; a second later every coin is steered straight onto a user-interface target
// (the coin counter), all arriving together `pTime` seconds later, and each coin that
// arrives adds one to the balance. The first arrival of a run plays the coin sound. When
// the effect has ended the present container is removed and the next soap comes.
//
// One run at a time: a start while a run is under way is ignored, so two runs never share
// the homing gauge or count a coin twice. A burst with more or fewer particles than
// `coinsCount` steers and counts only the coins it has. A target that goes while the coins
// fly (its present closed early) hands them to the game's coin counter; a run cut short (the
// scene left while the coins fly) pays the coins still in flight. Main thread only.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui/RectTransform.h"

class GameController;

class ParticleControlScript : public cb::Component {
public:
    static constexpr float kArrivalDistance = 0.05f;

    // Set in scene data.
    cb::Ref<GameController> gameController;
    int coinsCount = 20;
    float pTime = 0.5f;
    cb::Ref<cb::AudioSource> releaseCoinsSound;
    cb::Ref<cb::AudioSource> coinSound;

    bool fountainSoundPlayed = false;
    float timer = 0;
    bool isLvlComplete = false;

    void PlayControlledParticles(cb::Vec3 pos, cb::Ref<cb::ui::RectTransform> targetUI, bool isRewardVideo,
                                 bool lvlComplete, bool isMoreCoins);

    bool running() const { return running_; }
    // Coins counted in the current (or last) run.
    int arrivedCoins() const { return arrivedCoins_; }

    void onDisable() override;

private:
    cb::Sequence Homing(cb::Ref<cb::ui::RectTransform> targetUI);
    void recordStarts(int tracked);
    cb::Vec3 homingTarget(const cb::Ref<cb::ui::RectTransform>& targetUI) const;
    void steerCoins(cb::Vec3 target, float dt);
    void coinArrived(size_t i);
    void payCoinsInFlight();

    bool running_ = false;
    int arrivedCoins_ = 0;
    std::vector<bool> arrived_;
    std::vector<cb::Vec3> startPositions_;
    std::vector<cb::ParticleSystem::Particle> particles_;
};
