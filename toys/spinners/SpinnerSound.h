#pragma once
// The whirr of a turning toy, shared by every spinner: while the body turns at 1 radian per
// second or more and the main sound library's main voice is idle, the clip "spinner" starts
// again at a volume of the rate / 20 (full from 20 rad/s), so the loudness follows the spin
// clip by clip; below 1 rad/s a playing voice stops. With `vibration` each start also asks
// the library for its soft-impact pulse. A scene without a main library stays silent.
// Main thread.
namespace SpinnerSound {

inline constexpr float kAudibleRate = 1.0f;   // rad/s
inline constexpr float kFullVolumeRate = 20.0f; // rad/s

// The volume a clip starts at for this spin rate: rate / 20 within [0, 1].
float VolumeFor(float radiansPerSecond);
void Follow(float radiansPerSecond, bool vibration);

} // namespace SpinnerSound
