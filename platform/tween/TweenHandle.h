#pragma once
// A caller's grip on one tween, made by the functions of Tweens.h. Cheap to copy; never
// dangles: once the tween has ended (finished with auto-kill, killed, or its object
// destroyed) every call does nothing and the queries read false. Main thread only.
//
//   tween::move(pod.transform(), outPos, 0.5).setDelay(0.1).onComplete([this] { ... });
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

namespace cb {

class Object;
class Tween;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Settings, for chaining right after the tween is made; they apply from its next
    // advance. See Tween.h for what each means.
    TweenHandle& setDelay(double seconds);
    TweenHandle& setEase(Ease ease);
    TweenHandle& setId(TweenId id);
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& setAutoKill(bool on);
    TweenHandle& setLink(const Object& link);
    // Runs once when the tween reaches its end (again after each restart); never when it
    // is killed or its object is destroyed. It runs inside the frame's tween update.
    TweenHandle& onComplete(std::function<void()> done);

    void play();
    void pause();
    void restart();
    // Ends the tween where it is, without its completion callback.
    void kill();

    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;

private:
    template <class F>
    TweenHandle& with(F&& change);

    std::weak_ptr<Tween> tween_;
};

} // namespace cb
