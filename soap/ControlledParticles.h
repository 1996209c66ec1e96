#pragma once
// A 2D trigger of the scene: a body tagged "Coin" that enters it sets off the homing coins
// at the body's position, flying to `targetForParticles`.
#include "platform/engine.h"
#include "platform/engine/ui/RectTransform.h"

class ControlledParticles : public cb::Component {
public:
    cb::Ref<cb::ui::RectTransform> targetForParticles; // set in scene data

    void onTriggerEnter2D(cb::Collider2D& other) override;
};
