/*
 * Plays a controller's states on the elements below its object. A step enters the first state if
 * none is current, takes at most one transition, moves the time on, fires the events passed and
 * then writes the tracks' values. Event callbacks may switch state, disable the animator or
 * destroy it, so the step ends as soon as one has. Time runs on through loops without wrapping;
 * events and properties each work out their place within the cycle.
 */
#include "platform/engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/AnimatorSystem.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

namespace {

// A loop shorter than this is played as a single pass, so one step cannot spin forever.
constexpr float kShortestLoop = 1e-3f;

// Events and properties both ask this, so they agree on what loops, and neither divides by a zero
// length.
bool loops(const AnimationClip& clip) { return clip.loop && clip.length() >= kShortestLoop; }

// Tells whether write would have an effect: the same path lookup and component checks, made once
// on entry so that a problem is logged there and not at each step.
bool hasTarget(Transform& root, const AnimationTrack& track) {
    Transform* t = track.path.empty() ? &root : root.find(track.path);
    if (!t) return false;
    switch (track.property) {
    case AnimatedProperty::AnchoredPosition:
        return t->gameObject().getComponent<RectTransform>() != nullptr;
    case AnimatedProperty::Alpha:
        return t->gameObject().getComponent<CanvasGroup>() != nullptr;
    case AnimatedProperty::Scale:
        return true;
    }
    return false;
}

void write(Transform& target, AnimatedProperty property, Vec2 value) {
    switch (property) {
    case AnimatedProperty::AnchoredPosition:
        if (auto* rect = target.gameObject().getComponent<RectTransform>()) rect->anchoredPosition = value;
        break;
    case AnimatedProperty::Scale:
        // Tracks carry x and y only, so the element's own z scale is kept.
        target.setLocalScale(Vec3(value, target.localScale().z));
        break;
    case AnimatedProperty::Alpha:
        if (auto* group = target.gameObject().getComponent<CanvasGroup>()) group->alpha = value.x;
        break;
    }
}

} // namespace

void Animator::play(const std::string& state) {
    const int index = controller.stateIndex(state);
    if (index < 0) return logLine("Animator on \"" + gameObject().name() + "\": no state \"" + state + "\"");
    // Asking for the state already playing does not restart it; the overload with a time does.
    if (index != current_) enter(index, 0.0f);
}

void Animator::play(const std::string& state, float normalizedTime) {
    const int index = controller.stateIndex(state);
    if (index < 0) return logLine("Animator on \"" + gameObject().name() + "\": no state \"" + state + "\"");
    // NaN and infinity start at 0. Values above 1 are kept: 1.5 on a clip of 2 seconds starts at 3
    // seconds, which is halfway through the second pass of a loop.
    const float fraction = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    enter(index, fraction * controller.states[size_t(index)].clip.length());
}

void Animator::setBool(const std::string& parameter, bool value) {
    if (!hasParameter(parameter))
        return logLine("Animator on \"" + gameObject().name() + "\": no parameter \"" + parameter + "\"");
    values_[parameter] = value;
}

bool Animator::getBool(const std::string& parameter) const {
    // A value set by setBool wins over the default; onEnable clears these values after a disable.
    if (const auto it = values_.find(parameter); it != values_.end()) return it->second;
    for (const AnimatorParameter& p : controller.parameters)
        if (p.name == parameter) return p.defaultValue;
    logLine("Animator on \"" + gameObject().name() + "\": no parameter \"" + parameter + "\"");
    return false;
}

const std::string& Animator::currentStateName() const {
    // Static, so the returned reference stays valid when there is no current state.
    static const std::string none;
    const AnimatorState* state = current();
    return state ? state->name : none;
}

void Animator::onCreate() {
    // Sampling searches the keys by time and length() reads the last one, so both need them in
    // order before the first step.
    sortKeys();
    for (const AnimatorTransition& t : controller.transitions)
        if (controller.stateIndex(t.to) < 0 || (!t.from.empty() && controller.stateIndex(t.from) < 0))
            logLine("Animator on \"" + gameObject().name() + "\": transition \"" + t.from + "\" -> \"" + t.to +
                    "\" names a state that does not exist");
}

void Animator::onEnable() {
    // The first enable keeps what play and setBool did before it. Enabling after a disable forgets
    // both, so the next step starts again from the first state with default parameters.
    if (wasDisabled_) {
        values_.clear();
        current_ = -1;
        wasDisabled_ = false;
    }
    world().system<AnimatorSystem>().add(*this);
}

void Animator::onDisable() {
    wasDisabled_ = true;
    world().system<AnimatorSystem>().remove(*this);
}

void Animator::advance(float dt) {
    if (controller.states.empty()) return;
    if (!current()) enter(0, 0.0f);
    // This may change the current state, so the reference below is taken after it.
    takeTransition();
    const AnimatorState& state = *current();
    const float from = eventCursor_;
    time_ += std::max(dt, 0.0f) * state.speed;
    // Moved on before the callbacks run, because one of them may call play, whose enter sets a new
    // cursor that must not be overwritten.
    eventCursor_ = time_;
    // After false this object may no longer exist, so no member may be touched.
    if (!fireEvents(from, time_)) return;
    writeProperties();
}

const AnimatorState* Animator::current() const {
    return current_ >= 0 && size_t(current_) < controller.states.size() ? &controller.states[size_t(current_)]
                                                                        : nullptr;
}

void Animator::enter(int stateIndex, float time) {
    current_ = stateIndex;
    time_ = time;
    // Events fire when later than the cursor, so -1 lets those at time 0 fire on a fresh start.
    // When starting partway, events up to that time are skipped.
    eventCursor_ = time > 0.0f ? time : -1.0f;
    settled_ = false;
    // Counts entries so that fireEventsInCycle notices a restart of the same state, which
    // comparing state indices would miss.
    ++entries_;
    reportMissingTargets(controller.states[size_t(stateIndex)]);
}

// The first transition in list order that fits is taken, so the order is a priority. One with no
// conditions holds by itself.
void Animator::takeTransition() {
    const AnimatorState& state = *current();
    for (const AnimatorTransition& t : controller.transitions) {
        if (!t.from.empty() && t.from != state.name) continue;
        // A transition from any state is ignored when it leads to the current one; otherwise it
        // would restart that state at each step while its conditions hold.
        if (t.from.empty() && t.to == state.name) continue;
        // The time is the one reached by the previous step, so a state shows its end before it is
        // left. As loops do not wrap it, the test stays true after the first pass.
        if (t.hasExitTime && time_ < state.clip.length()) continue;
        const int target = controller.stateIndex(t.to);
        if (target < 0 || !conditionsHold(t)) continue;
        enter(target, 0.0f);
        return;
    }
}

bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const AnimatorCondition& c) {
        // The check comes first because getBool logs an unknown name, which would repeat at each
        // step. Such a condition counts as not met.
        return hasParameter(c.parameter) && getBool(c.parameter) == c.value;
    });
}

// Fires the events due in (from, to]; false when a callback left this state (or the
// animator), so the step must stop.
bool Animator::fireEvents(float from, float to) {
    const AnimationClip& clip = current()->clip;
    if (!loops(clip)) return fireEventsInCycle(from, to);
    const float length = clip.length();
    // With a length of 2, a step from 3.5 to 4.5 starts at base 2 and fires (1.5, 2]; the next
    // pass has base 4 and fires (-1, 0.5], which includes events at time 0.
    float base = std::floor(std::max(from, 0.0f) / length) * length;
    float localFrom = from - base;
    // One pass per cycle; reaching a cycle's end also fires the next cycle's start events.
    for (int guard = 0; guard < 1000; ++guard) {
        const float end = base + length;
        if (!fireEventsInCycle(localFrom, std::min(to, end) - base)) return false;
        // A step that ends exactly on a cycle's end goes round once more for the start events. The
        // next step then begins at local time 0, past them, so they do not fire twice.
        if (to < end) break;
        base = end;
        localFrom = -1.0f;
    }
    return true;
}

bool Animator::fireEventsInCycle(float from, float to) {
    const uint64_t entry = entries_;
    const Ref<Animator> self(this);
    for (const AnimationEvent& e : current()->clip.events) {
        if (!(e.time > from && e.time <= to) || !e.callback) continue;
        e.callback();
        // self is tested first, since the other tests read members of this object.
        if (!self || entries_ != entry || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::writeProperties() {
    if (settled_) return;
    const AnimationClip& clip = current()->clip;
    const float length = clip.length();
    const bool looping = loops(clip);
    // A loop wraps, so 4.5 seconds into a 2 second clip samples 0.5; a single pass holds at its
    // end.
    const float t = looping ? std::fmod(time_, length) : std::min(time_, length);
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
        if (target) write(*target, track.property, track.sample(t));
    }
    // Set after the end values have been written once. From then on the elements are left alone
    // until a state is entered, so other code can move them.
    settled_ = !looping && time_ >= length;
}

void Animator::reportMissingTargets(const AnimatorState& state) const {
    for (const AnimationTrack& track : state.clip.tracks)
        if (!hasTarget(transform(), track))
            logLine("Animator on \"" + gameObject().name() + "\": state \"" + state.name + "\" animates \"" +
                    track.path + "\", which is missing or lacks the animated component");
}

void Animator::sortKeys() {
    for (AnimatorState& state : controller.states)
        for (AnimationTrack& track : state.clip.tracks) {
            const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
            if (std::is_sorted(track.keys.begin(), track.keys.end(), earlier)) continue;
            logLine("Animator on \"" + gameObject().name() + "\": keyframes of state \"" + state.name +
                    "\" are out of time order; sorted");
            // Stable, so keys sharing a time keep their given order and a sudden jump between them
            // keeps its direction.
            std::stable_sort(track.keys.begin(), track.keys.end(), earlier);
        }
}

bool Animator::hasParameter(const std::string& parameter) const {
    return std::any_of(controller.parameters.begin(), controller.parameters.end(),
                       [&](const AnimatorParameter& p) { return p.name == parameter; });
}

} // namespace cb::ui
