/*
 * Evaluates clips without keeping any state: a track finds the two keys around a time, eases the
 * fraction between them and mixes their values.
 */
#include "platform/engine/ui/AnimationClip.h"

#include <algorithm>

namespace cb::ui {

float applyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InOut:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::Out:
        return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1.0f;
        // Rises past 1 to about 1.1 near t = 0.58, then comes back to 1 at t = 1.
        return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
    }
    return t;
}

Vec2 AnimationTrack::sample(float time) const {
    if (keys.empty()) return Vec2(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The two returns above ensure that it exists and has a
    // key before it, provided the keys are in ascending order.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, applyEase(ease, t));
}

float AnimationClip::length() const {
    float end = 0.0f;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

} // namespace cb::ui
