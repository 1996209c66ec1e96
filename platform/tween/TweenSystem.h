#pragma once
// Owns every tween of a world and advances them in step 5 of the frame, after timed
// sequences and delayed calls, by the frame's scaled game time, in the order they were
// made (so of two tweens on one property, the newer one writes last). Made on first use;
// lives as long as the world. Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/World.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenProperty.h"

namespace cb {

class Tween;

class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    static TweenSystem& of(World& world) { return world.system<TweenSystem>(); }

    // Starts a tween of `property` (a value of `target` or of one of its components) that
    // runs for `duration` seconds; see Tweens.h for the ready-made properties.
    TweenHandle add(GameObject& target, std::unique_ptr<TweenProperty> property, double duration);

    // Restarts from the beginning, with their delays, the tweens of `target` with this id,
    // finished ones kept by auto-kill off included. Returns how many.
    size_t restart(const GameObject& target, const TweenId& id);
    // Kill without completion callbacks; each returns how many tweens it ended.
    size_t kill(const GameObject& target);
    size_t kill(const GameObject& target, const TweenId& id);
    size_t kill(const TweenId& id);

    size_t activeCount() const;
    // Tweens held, finished ones kept for a restart included (diagnostics).
    size_t heldCount() const { return tweens_.size(); }

    void lateUpdate(double dt) override;

private:
    template <class Match>
    size_t killWhere(Match match);

    std::vector<std::shared_ptr<Tween>> tweens_; // creation order
};

} // namespace cb
