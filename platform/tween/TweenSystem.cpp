#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace cb {

TweenSystem::TweenSystem(World& world) : EngineSystem(world) {}

TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::add(GameObject& target, std::unique_ptr<TweenProperty> property, double duration) {
    tweens_.push_back(std::make_shared<Tween>(world(), target, std::move(property), duration));
    return TweenHandle(tweens_.back());
}

size_t TweenSystem::restart(const GameObject& target, const TweenId& id) {
    size_t count = 0;
    // Newest first, so that where restarted tweens share a property the start value of the
    // earliest one is what shows. Indices: a setter may start new tweens.
    for (size_t i = tweens_.size(); i-- > 0;) {
        Tween& tween = *tweens_[i];
        if (!tween.active() || !tween.targets(target) || tween.id() != id) continue;
        tween.restart();
        ++count;
    }
    return count;
}

template <class Match>
size_t TweenSystem::killWhere(Match match) {
    size_t count = 0;
    for (const std::shared_ptr<Tween>& tween : tweens_) {
        if (!tween->active() || !match(*tween)) continue;
        tween->kill();
        ++count;
    }
    return count;
}

size_t TweenSystem::kill(const GameObject& target) {
    return killWhere([&](const Tween& t) { return t.targets(target); });
}

size_t TweenSystem::kill(const GameObject& target, const TweenId& id) {
    return killWhere([&](const Tween& t) { return t.targets(target) && t.id() == id; });
}

size_t TweenSystem::kill(const TweenId& id) {
    return killWhere([&](const Tween& t) { return t.id() == id; });
}

size_t TweenSystem::activeCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active(); }));
}

void TweenSystem::lateUpdate(double dt) {
    // Completion callbacks may start tweens: those join the list and wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) tweens_[i]->advance(dt);
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active(); });
}

} // namespace cb
