/*
 * Looks up the coin effect on each call and starts its run at z 0 with all three flags off, so it
 * is not marked as a level completion.
 */
#include "soap/ParticleControl.h"

#include "soap/ParticleControlScript.h"

void ParticleControl::PlayControlParticles(cb::World& world, cb::Vec2 pos, cb::Ref<cb::ui::RectTransform> targetUI) {
    ParticleControlScript* effect = world.findObjectOfType<ParticleControlScript>();
    if (!effect) {
        cb::logLine("No coin effect in the scene");
        return;
    }
    effect->PlayControlledParticles({pos.x, pos.y, 0}, std::move(targetUI), false, false, false);
}
