#pragma once
// Easing curves: how a tween's progress through its duration (0 at the start, 1 at the end)
// maps to the fraction of the way from its start value to its target. A curve may overshoot
// on its way (OutBack) but always ends exactly at 0 and 1.
namespace cb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    OutBounce,
    InOutSine,
};

// The library's default: every tween uses it unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction at `progress`, which is clamped to [0, 1]. Pure; any thread.
float evaluateEase(Ease ease, float progress);

} // namespace cb
