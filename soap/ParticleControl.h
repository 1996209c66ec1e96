#pragma once
// Starts the homing coins from a 2D point: finds the scene's coin effect and flies its coins
// from there to the target.
#include "platform/engine.h"
#include "platform/engine/ui/RectTransform.h"

class ParticleControl {
public:
    ParticleControl() = delete;

    // Logs a line and does nothing when the scene has no ParticleControlScript.
    static void PlayControlParticles(cb::World& world, cb::Vec2 pos, cb::Ref<cb::ui::RectTransform> targetUI);
};
