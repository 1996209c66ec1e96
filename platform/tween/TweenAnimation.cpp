/*
 * Turns the step list into tweens and drives them as a group through the handles in tweens_. An
 * empty tweens_ means "not made yet": enabling, play() and restart() all build on that condition,
 * and kill() returns to it. Edits to steps therefore show only after a kill().
 */
#include "platform/tween/TweenAnimation.h"

#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace cb {

void TweenAnimation::onEnable() {
    // Enabling again keeps the existing tweens and their progress.
    if (tweens_.empty()) makeTweens();
}

void TweenAnimation::onDestroy() { kill(); }

void TweenAnimation::play() {
    if (tweens_.empty()) makeTweens();
    for (TweenHandle& t : tweens_) t.play();
}

void TweenAnimation::restart() {
    if (tweens_.empty()) makeTweens();
    // Last step first, so that where steps share a property the first step's start shows.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) it->restart();
}

void TweenAnimation::kill() {
    for (TweenHandle& t : tweens_) t.kill();
    tweens_.clear();
}

// Clearing drops handles without killing their tweens, so call this only when tweens_ is empty or
// after kill().
void TweenAnimation::makeTweens() {
    tweens_.clear();
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        TweenHandle tween = startStep(step, i);
        tween.setDelay(step.delay).setEase(step.ease).setId(step.id).setLoops(step.loops, step.loopType);
        // With auto-kill on, a finished step would end and restart() could not run it again.
        tween.setAutoKill(false);
        // A new tween is already playing but does not advance in this frame, so pausing here holds
        // it at its very beginning.
        if (!step.autoPlay) tween.pause();
        tweens_.push_back(tween);
    }
}

TweenHandle TweenAnimation::startStep(const Step& step, size_t index) {
    Transform& t = transform();
    switch (step.type) {
    case Type::Move: return tween::move(t, step.to, step.duration);
    case Type::LocalMove: return tween::localMove(t, step.to, step.duration);
    case Type::Rotate: return tween::rotate(t, step.to, step.duration);
    case Type::LocalRotate: return tween::localRotate(t, step.to, step.duration);
    case Type::Scale: return tween::scale(t, step.to, step.duration);
    }
    logLine("TweenAnimation on \"" + gameObject().name() + "\": step " + std::to_string(index) +
            " has an unknown type and is skipped");
    return {};
}

} // namespace cb
