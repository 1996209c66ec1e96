#include "platform/engine/ui/AnimatorSystem.h"

#include <algorithm>

#include "platform/engine/ui/Animator.h"

namespace cb::ui {

void AnimatorSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.emplace_back(animator);
}

void AnimatorSystem::remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimatorSystem::lateUpdate(double dt) {
    // A snapshot: animation events may enable, disable or destroy animators.
    const std::vector<Ref<Animator>> running = animators_;
    for (const Ref<Animator>& ref : running)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(float(dt));
}

} // namespace cb::ui
