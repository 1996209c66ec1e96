#pragma once
// The one shape of every press in the game (docs/art-direction.md): a quick ease into the
// surface, then a short spring back with a single small overshoot. Both curves are pure
// functions of the seconds since the press (or release) and of nothing else, so a toy can
// evaluate them in its update without keeping tween state per finger. Any thread.
namespace cb::PressMotion {

// How long the press into the surface takes.
inline constexpr float kPressSeconds = 0.1f;
// How long the spring back takes to come to rest.
inline constexpr float kSpringSeconds = 0.25f;

// 0 at the touch, 1 once pressed in (after kPressSeconds), easing out on the way.
float pressIn(float seconds);
// 1 (fully pressed) at the release, settling at 0 after kSpringSeconds, passing below 0 once
// by at most a tenth.
float springBack(float seconds);

} // namespace cb::PressMotion
