/*
 * Turns a BurstLook into a ParticleSystem on the given object or on a new child of it, and returns
 * the component so that the caller can adjust it further.
 */
#include "scenes/EffectBursts.h"

namespace cb {

ParticleSystem& addBurst(GameObject& holder, const BurstLook& look) {
    ParticleSystem& effect = holder.addComponent<ParticleSystem>();
    effect.looping = false;
    effect.duration = 0.2f;
    effect.rateOverTime = 0;
    // With the continuous rate at zero and looping off, this single entry at time 0 supplies all
    // the particles.
    effect.bursts = {{0.0f, look.count}};
    effect.shape = ParticleSystem::Shape::Sphere;
    effect.shapeRadius = look.shapeRadius;
    effect.startSpeed = look.speed;
    effect.startLifetime = look.life;
    effect.startSize = look.size;
    effect.gravityModifier = look.gravity;
    effect.drag = look.drag;
    effect.endSizeScale = look.endSizeScale;
    effect.simulationSpace = ParticleSystem::Space::World;
    // Opacity falls slowly to 0.8 at 70% of life, then quickly to nothing, so particles don't pop
    // out of sight.
    effect.colorOverLifetime = {{0.0f, Color(1, 1, 1, 1)}, {0.7f, Color(1, 1, 1, 0.8f)}, {1.0f, Color(1, 1, 1, 0)}};
    return effect;
}

ParticleSystem& addChildBurst(GameObject& holder, const std::string& name, const BurstLook& look) {
    return addBurst(holder.world().createObject(name, &holder.transform()), look);
}

} // namespace cb
