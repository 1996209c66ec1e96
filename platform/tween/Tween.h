#pragma once
// One animation of one property: its timeline (delay, duration, loops, ease) and its state.
// Tweens are owned by the TweenSystem and reached through a TweenHandle; main thread only.
//
// Timeline: a tween first advances in the frame after it was made, restarted or resumed.
// It waits its delay, then reads its start value and runs for `duration` seconds of game
// time per loop. At the end it writes its final value, calls its completion callback once
// and, with auto-kill on (the default), ends. It ends silently, without its callback, when
// it is killed or when the object it animates (or its link) is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenProperty.h"

namespace cb {

class World;

class Tween {
public:
    // Plays at once. A negative duration is logged and taken as 0.
    Tween(World& world, GameObject& target, std::unique_ptr<TweenProperty> property, double duration);

    // A negative delay is logged and taken as 0.
    void setDelay(double seconds);
    void setEase(Ease ease) { ease_ = ease; }
    void setId(TweenId id) { id_ = std::move(id); }
    // `count` loops, or -1 to loop until killed; other counts are logged and taken as 1.
    void setLoops(int count, LoopType type);
    // Off: the finished tween stays, holding its final value, until restarted or killed.
    void setAutoKill(bool on) { autoKill_ = on; }
    // The tween also ends silently when `link` is destroyed (for callbacks that use it).
    void setLink(const Object& link) { link_ = Ref<const Object>(link); }
    void setOnComplete(std::function<void()> done) { onComplete_ = std::move(done); }

    // Resumes a paused tween; a finished one stays finished.
    void play();
    // Holds the tween where it is until play() or restart().
    void pause() { playing_ = false; }
    // From the beginning, delay included: the start value (if it was read) is written at once.
    void restart();
    void kill() { killed_ = true; }

    // Called by the TweenSystem once per frame with the frame's game time.
    void advance(double dt);

    // Not killed, not ended by auto-kill, and its objects are alive.
    bool active() const;
    bool playing() const { return active() && playing_; }
    bool complete() const { return complete_; }
    bool targets(const GameObject& object) const { return target_.get() == &object; }
    const TweenId& id() const { return id_; }

private:
    double validSeconds(double seconds, const char* what) const;
    void logInvalid(const std::string& what) const;
    double totalSeconds() const;
    float fractionAt(double runningSeconds) const;
    void finish();
    void holdForThisFrame();

    World* world_;
    Ref<GameObject> target_;
    std::unique_ptr<TweenProperty> property_;
    Ref<const Object> link_;
    std::function<void()> onComplete_;
    TweenId id_;
    double duration_ = 0;
    double delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    uint64_t heldFrame_ = 0;
    bool autoKill_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

} // namespace cb
