#pragma once
// Advances every active animator at the frame's late-update step, in game time (a time
// scale of 0 holds them). An engine system (World::system<AnimatorSystem>()); animators
// add and remove themselves when enabled and disabled. Main thread only.
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Object.h"

namespace cb::ui {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    void add(Animator& animator);
    void remove(Animator& animator);

    void lateUpdate(double dt) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> running_; // the snapshot lateUpdate walks
};

} // namespace cb::ui
