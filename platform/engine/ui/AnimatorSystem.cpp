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
    // A snapshot, into a buffer kept from frame to frame: animation events may enable,
    // disable or destroy animators.
    running_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : running_)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(float(dt));
    running_.clear();
}

} // namespace cb::ui
