#include "scenes/HoleShotSounds.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/physics/Rigidbody.h"
#include "sound/SoundManager.h"

namespace {
void playVaried(const char* clip, float speed) {
    if (SoundManager* library = SoundManager::Instance.get()) library->PlayOneShotVaried(clip, HoleShotSounds::LevelFor(speed));
}

// The speed a ball met a rail with when its motion along one table axis turned back: that
// axis' speed before the turn, or 0 when it did not turn back.
float bounceSpeed(float before, float now) {
    return before * now < 0 && std::abs(now) >= HoleShotSounds::kStill ? std::abs(before) : 0.0f;
}
} // namespace

float HoleShotSounds::LevelFor(float speed) { return std::clamp(speed / kFullSpeed, kQuietest, 1.0f); }

void HoleShotSounds::onUpdate() {
    const cb::Rigidbody* body = ball.get();
    if (!body) return;
    const cb::Vec3 velocity = body->velocity();
    const float before = glm::length(lastVelocity_), now = glm::length(velocity);
    const float bounce = std::max(bounceSpeed(lastVelocity_.x, velocity.x), bounceSpeed(lastVelocity_.z, velocity.z));
    if (before < kStill && now >= kStruck)
        playVaried("bilballshoot", now);
    else if (bounce >= kStruck)
        playVaried("woodhit", bounce);
    lastVelocity_ = velocity;
}
