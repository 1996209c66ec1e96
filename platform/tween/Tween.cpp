/*
 * Runs one property animation from a single clock, elapsed_, which counts the delay as well as the
 * loops. advance() adds frame time, reads the start value once the delay is over, then either
 * applies an eased fraction or hands over to finish(). Construction, play() and restart() stamp
 * the current frame, and advance() skips that frame, so time that passed before the tween ran is
 * not counted.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/World.h"

namespace cb {

namespace {
// Sums of frame times fall a hair short of round values (30 frames of 1/60 s < 0.5 s).
constexpr double kTimeEpsilon = 1e-9;
} // namespace

Tween::Tween(World& world, GameObject& target, std::unique_ptr<TweenProperty> property, double duration)
    : world_(&world), target_(target), property_(std::move(property)) {
    duration_ = validSeconds(duration, "duration");
    holdForThisFrame();
}

void Tween::setDelay(double seconds) { delay_ = validSeconds(seconds, "delay"); }

void Tween::setLoops(int count, LoopType type) {
    loopType_ = type;
    if (count >= 1 || count == -1) {
        loops_ = count;
        return;
    }
    std::ostringstream what;
    what << "loop count " << count << " is not valid, playing once";
    logInvalid(what.str());
    loops_ = 1;
}

double Tween::validSeconds(double seconds, const char* what) const {
    // Written so that NaN fails the test too and becomes 0.
    if (seconds >= 0) return seconds;
    std::ostringstream text;
    text << what << " " << seconds << " is not valid, using 0";
    logInvalid(text.str());
    return 0;
}

void Tween::logInvalid(const std::string& what) const {
    logLine("Tween of \"" + (target_ ? target_->name() : std::string()) + "\": " + what);
}

void Tween::play() {
    if (!active() || complete_ || playing_) return;
    playing_ = true;
    holdForThisFrame();
}

void Tween::restart() {
    if (!active()) return;
    elapsed_ = 0;
    complete_ = false;
    playing_ = true;
    holdForThisFrame();
    // Before the first start value is read there is nothing to go back to. started_ stays set, so
    // later runs reuse that same value.
    if (started_) property_->apply(0);
}

void Tween::holdForThisFrame() { heldFrame_ = world_->time().frameCount; }

// A link counts only if it has a token; then its object must still be alive.
bool Tween::active() const { return !killed_ && property_->alive() && (!link_.token() || link_); }

void Tween::advance(double dt) {
    if (!playing() || heldFrame_ == world_->time().frameCount) return;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon < delay_) return;
    if (!started_) {
        property_->captureStart();
        started_ = true;
    }
    const double running = std::max(0.0, elapsed_ - delay_);
    if (running + kTimeEpsilon >= totalSeconds()) {
        finish();
        return;
    }
    property_->apply(fractionAt(running));
}

double Tween::totalSeconds() const {
    // A tween of no length ends at once, however many loops it was given.
    if (loops_ == -1 && duration_ > 0) return std::numeric_limits<double>::infinity();
    // Zero duration gives 0 even for endless loops, so advance() finishes before fractionAt()
    // could divide by zero.
    return duration_ * std::max(loops_, 1);
}

float Tween::fractionAt(double runningSeconds) const {
    const double progress = runningSeconds / duration_;
    const double loop = std::floor(progress + kTimeEpsilon);
    // The epsilon can round progress up to the next loop, leaving a tiny negative remainder that
    // the clamp removes. Example: 0.7 s into 0.5 s Yoyo loops is progress 1.4, loop 1, remainder
    // 0.4, played backwards as 0.6.
    const double withinLoop = std::clamp(progress - loop, 0.0, 1.0);
    // Parity in floating point: a loop count past the integer range must not overflow.
    const bool oddLoop = loop - 2 * std::floor(loop / 2) == 1.0;
    const bool backwards = loopType_ == LoopType::Yoyo && oddLoop;
    return evaluateEase(ease_, float(backwards ? 1.0 - withinLoop : withinLoop));
}

void Tween::finish() {
    const bool endsAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    property_->apply(endsAtStart ? 0.0f : 1.0f);
    // Set before the callback, so that a restart() made inside it is not overwritten; complete_ is
    // then false again and auto-kill below leaves the tween running.
    complete_ = true;
    playing_ = false;
    // A copy: the callback may replace it, restart or kill this tween.
    const std::function<void()> done = onComplete_;
    if (done) done();
    if (complete_ && autoKill_) killed_ = true;
}

} // namespace cb
