/*
 * Flies one burst of coins as a sequence: emit, wait a second, record where the particles stand,
 * then move them by hand until the timer stops the effect. One index names the same coin in
 * particles_, startPositions_ and arrived_, and its arrived_ flag makes it pay once, whether it
 * lands or is paid out when the component is disabled. running_ is set for the length of the run
 * and refuses a second start.
 */
#include "soap/ParticleControlScript.h"

#include <algorithm>
#include <string>

#include "shell/UI_SettingController.h"
#include "soap/MyUtils.h"
#include "soap/CoinPlane.h"
#include "soap/GameController.h"

namespace {

void playIfSet(const cb::Ref<cb::AudioSource>& source) {
    if (source && UI_SettingController::IsSoundOnn) source->play();
}

// Depth is left out because steerCoins keeps the coins at z 0.
float planeDistance(cb::Vec3 a, cb::Vec3 b) { return glm::length(cb::Vec2(b.x - a.x, b.y - a.y)); }

} // namespace

void ParticleControlScript::PlayControlledParticles(cb::Vec3 pos, cb::Ref<cb::ui::RectTransform> targetUI,
                                                    bool /*isRewardVideo*/, bool lvlComplete, bool /*isMoreCoins*/) {
    if (running_) {
        cb::logLine("Coins are already flying");
        return;
    }
    isLvlComplete = lvlComplete;
    transform().setPosition(pos);
    startSequence(Homing(std::move(targetUI)), "Homing");
}

void ParticleControlScript::onDisable() {
    // Deactivation ends the run's sequence; the present's coins were won all the same.
    if (running_) payCoinsInFlight();
    running_ = false;
    // Homing clears the timer only when it finishes, so a value left by a run cut short would
    // shorten the steering of the next.
    timer = 0;
}

void ParticleControlScript::payCoinsInFlight() {
    int inFlight = 0;
    // startPositions_ sets the bound because recordStarts cuts it to the particles that exist.
    // With 20 tracked coins and 12 landed, 8 are paid; in the first second, before any start is
    // recorded, all coinsCount are.
    for (size_t i = 0; i < startPositions_.size(); ++i) inFlight += !arrived_[i];
    if (inFlight == 0) return;
    // Marked before paying, so a later call finds nothing left to count.
    arrived_.assign(arrived_.size(), true);
    arrivedCoins_ += inFlight;
    GameController::COINS = MyUtils::SaturatedSum(GameController::COINS, inFlight);
    if (gameController)
        gameController->UpdateCoins();
    else
        GameController::StoreCoins(world());
}

cb::Sequence ParticleControlScript::Homing(cb::Ref<cb::ui::RectTransform> targetUI) {
    cb::ParticleSystem* effect = getComponent<cb::ParticleSystem>();
    if (!effect || !targetUI) {
        cb::logLine("The homing coins need a particle effect and a target");
        co_return;
    }
    running_ = true;
    fountainSoundPlayed = false;
    arrivedCoins_ = 0;
    // A negative coinsCount would become a huge size once converted, so it counts as 0.
    arrived_.assign(size_t(std::max(coinsCount, 0)), false);
    startPositions_.assign(arrived_.size(), cb::Vec3(0));
    playIfSet(releaseCoinsSound);
    effect->play();

    co_await cb::waitSeconds(1.0);
    effect->getParticles(particles_);
    if (particles_.size() != arrived_.size())
        cb::logLine("The coin burst holds " + std::to_string(particles_.size()) + " particles, not " +
                    std::to_string(arrived_.size()));
    // With coinsCount 20, a burst of 18 tracks 18 coins; a burst of 25 tracks 20 and the other 5
    // are hidden.
    recordStarts(int(std::min(particles_.size(), arrived_.size())));

    while (effect->isPlaying()) {
        const float dt = float(world().time().deltaTime);
        effect->getParticles(particles_);
        steerCoins(homingTarget(targetUI), dt);
        effect->setParticles(particles_);
        // The timer runs at half the frame time, so it passes 0.5 after about one second of summed
        // frames, twice the default pTime.
        timer += dt * 0.5f;
        if (timer > 0.5f) {
            effect->stop();
            if (gameController) gameController->UpdateCoins();
            if (isLvlComplete) cb::logLine("Open");
            co_await cb::nextFrame();
        }
        co_await cb::waitSeconds(dt * 0.5);
    }
    if (gameController) gameController->UpdateCoins();
    timer = 0;
    cb::logLine("Finished");
    // Cleared before HidePresentStuff: if that call disables this component, onDisable must not
    // find a run still to be paid.
    running_ = false;
    if (gameController) gameController->HidePresentStuff();
    co_await cb::nextFrame();
}

// Worked out again on every steering pass, so a target that moves is followed. With neither a
// target nor a star image the coins head for the world origin.
cb::Vec3 ParticleControlScript::homingTarget(const cb::Ref<cb::ui::RectTransform>& targetUI) const {
    if (targetUI) return coinPlanePoint(world(), *targetUI);
    if (gameController && gameController->starImage)
        return coinPlanePoint(world(), cb::ui::RectTransform::of(gameController->starImage->gameObject()));
    return cb::Vec3(0);
}

void ParticleControlScript::recordStarts(int tracked) {
    for (int i = 0; i < tracked; ++i) startPositions_[size_t(i)] = particles_[size_t(i)].position;
    // The new size is what tells steerCoins which particles are tracked; arrived_ keeps its length
    // and is read only below that size.
    startPositions_.resize(size_t(tracked));
}

// Every tracked coin moves at the speed that takes it from its start to the target in pTime.
// The effect's own motion stops once homing takes over, or it would push coins past the
// target every frame; coins beyond the tracked ones are hidden, never read out of range.
void ParticleControlScript::steerCoins(cb::Vec3 target, float dt) {
    for (size_t i = 0; i < particles_.size(); ++i) {
        cb::ParticleSystem::Particle& coin = particles_[i];
        if (i >= startPositions_.size()) {
            coin.color = cb::Color(0, 0, 0, 0);
            continue;
        }
        const float distance = planeDistance(coin.position, target);
        // A coin that starts 3 units away with pTime 0.5 moves at 6 units a second, 0.12 in a
        // frame of 0.02 s, so near and far coins land together. Without a positive pTime the coin
        // covers the whole distance in one frame, and the lower bound on dt avoids dividing by
        // zero.
        const float speed = pTime > 0 ? planeDistance(startPositions_[i], target) / pTime : distance / std::max(dt, 1e-6f);
        // Capped at the distance left, so a long frame cannot carry a coin past the target.
        const float step = std::min(speed * dt, distance);
        if (distance > 0) {
            const cb::Vec2 towards = cb::Vec2(target.x - coin.position.x, target.y - coin.position.y) / distance;
            coin.position.x += towards.x * step;
            coin.position.y += towards.y * step;
        }
        coin.position.z = 0;
        coin.velocity = cb::Vec3(0);
        // The distance was measured before this pass's move, so a coin that has just been set on
        // the target from farther away counts on the next pass.
        if (distance < kArrivalDistance) {
            coin.color = cb::Color(0, 0, 0, 0);
            coinArrived(i);
        }
    }
}

// Called again on every pass while a landed coin rests on the target, hence the flag before paying
// and the one-time sound.
void ParticleControlScript::coinArrived(size_t i) {
    if (!arrived_[i]) {
        arrived_[i] = true;
        ++arrivedCoins_;
        GameController::COINS = MyUtils::SaturatedSum(GameController::COINS, 1);
        if (gameController) gameController->UpdateCoins();
    }
    if (coinSound && !fountainSoundPlayed) {
        playIfSet(coinSound);
        fountainSoundPlayed = true;
    }
}
