#pragma once
// A one-off burst of particles for short-lived hit effects (sparks, chips, shards, confetti):
// emitted all at once from a small ball, in world space, fading out over their life. For scene
// builders.
#include <string>

#include "platform/engine.h"

namespace cb {

struct BurstLook {
    int count = 10;
    ParticleSystem::Range speed{1.0f, 3.0f};
    ParticleSystem::Range life{0.3f, 0.6f};
    ParticleSystem::Range size{0.1f, 0.2f};
    float gravity = 0;       // times 9.81 units/s^2 downwards
    float drag = 0;          // fraction of speed lost per second
    float endSizeScale = 1;  // size reached at the end of life
    float shapeRadius = 0.12f; // of the ball the particles start in
};

ParticleSystem& addBurst(GameObject& holder, const BurstLook& look);
// The same on a new child `name` of `holder`, for a second layer of the effect.
ParticleSystem& addChildBurst(GameObject& holder, const std::string& name, const BurstLook& look);

} // namespace cb
