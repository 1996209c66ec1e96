#pragma once
// A one-off burst of particles for short-lived hit effects (sparks, chips, shards): emitted all
// at once from a small ball, in world space, fading out over their life. For scene builders.
#include "platform/engine.h"

namespace cb {

ParticleSystem& addBurst(GameObject& holder, int count, ParticleSystem::Range speed, ParticleSystem::Range life);

} // namespace cb
