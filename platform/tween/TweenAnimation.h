#pragma once
// Tweens of its own scene object set up in scene data: a list of steps, each one tween of the
// object's position, rotation or scale. The tweens are made when the component is first
// enabled (again after kill()); steps with autoPlay run at once, the others wait, paused at
// their beginning, for play() or a restart. Finished tweens are kept, holding their final
// value, so that they can be restarted, here or through TweenSystem::restart by id (they
// belong to this object). Main thread only.
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenId.h"

namespace cb {

class TweenAnimation : public Component {
public:
    enum class Type { Move, LocalMove, Rotate, LocalRotate, Scale };

    struct Step {
        Type type = Type::LocalMove;
        Vec3 to{0};          // world or local position, Euler angles in degrees, or local scale
        double duration = 1; // seconds of game time per loop
        double delay = 0;
        Ease ease = kDefaultEase;
        TweenId id;
        int loops = 1;       // -1: until killed
        LoopType loopType = LoopType::Restart;
        bool autoPlay = true;
    };

    std::vector<Step> steps; // scene data; read when the tweens are made

    // Runs the waiting tweens (making them first if there are none); running and finished
    // ones are left as they are.
    void play();
    // Every tween from its beginning, delays included (making them first if there are none).
    void restart();
    // Ends every tween where it is, without callbacks. play() or restart() make new ones,
    // starting from wherever the object then is.
    void kill();

    void onEnable() override;
    void onDestroy() override;

private:
    void makeTweens();
    TweenHandle startStep(const Step& step, size_t index);

    std::vector<TweenHandle> tweens_;
};

} // namespace cb
