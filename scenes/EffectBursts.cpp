#include "scenes/EffectBursts.h"

namespace cb {

ParticleSystem& addBurst(GameObject& holder, int count, ParticleSystem::Range speed, ParticleSystem::Range life) {
    ParticleSystem& effect = holder.addComponent<ParticleSystem>();
    effect.looping = false;
    effect.duration = 0.2f;
    effect.rateOverTime = 0;
    effect.bursts = {{0.0f, count}};
    effect.shape = ParticleSystem::Shape::Sphere;
    effect.shapeRadius = 0.12f;
    effect.startSpeed = speed;
    effect.startLifetime = life;
    effect.simulationSpace = ParticleSystem::Space::World;
    effect.colorOverLifetime = {{0.0f, Color(1, 1, 1, 1)}, {0.7f, Color(1, 1, 1, 0.8f)}, {1.0f, Color(1, 1, 1, 0)}};
    return effect;
}

} // namespace cb
