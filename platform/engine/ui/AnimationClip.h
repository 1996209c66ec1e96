#pragma once
// A small property animation, as scene data: tracks of keyframes that move an element's
// anchored position, its scale, or the alpha of its canvas group over time, and events
// that call back at given times. A track names its element by a path below the animated
// object ("" is the object itself, "Panel/Title" a grandchild).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb::ui {

enum class AnimatedProperty {
    AnchoredPosition, // RectTransform::anchoredPosition
    Scale,            // Transform local scale x and y
    Alpha,            // CanvasGroup::alpha (value.x)
};

// How a track moves from one keyframe to the next.
enum class Ease {
    Linear,
    InOut,   // slow start and end
    Out,     // fast start, gentle stop
    OutBack, // overshoots a little and settles: a springy arrival
};

struct Keyframe {
    float time = 0.0f; // seconds from the state's start
    Vec2 value{0.0f};
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::AnchoredPosition;
    std::vector<Keyframe> keys; // ascending time
    Ease ease = Ease::Linear;

    // The value at `time`: the first key's before it, the last key's after it.
    Vec2 sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::function<void()> callback;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    bool loop = false;

    // The time of the last keyframe or event.
    float length() const;
};

float applyEase(Ease ease, float t);

} // namespace cb::ui
