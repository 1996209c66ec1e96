#pragma once
// Touch-target sizes in points, the unit every control is measured in: a point is 1/360 of
// the short side of the screen (a portrait phone is 360 points wide, whatever its pixels), so
// the rule holds at every resolution. Pure functions; any thread.
#include "platform/engine/base/Math.h"

namespace cb::ui {

inline constexpr float kPointsAcrossShortSide = 360.0f;
// The smallest control a fingertip hits reliably.
inline constexpr float kMinTouchTargetPoints = 44.0f;

// `pixels` on a screen of `screenSize` pixels, in points.
float pixelsToPoints(float pixels, Vec2 screenSize);
float pointsToPixels(float points, Vec2 screenSize);
// The smaller side of `rect` (screen pixels) in points.
float touchTargetPoints(const Rect& rect, Vec2 screenSize);

} // namespace cb::ui
