/*
 * Judges a finger's straight line from touch-down to lift against length, time and angle limits;
 * the path between does not matter. The finger tracker calls in once per lifted finger while the
 * component is enabled.
 */
#include "platform/gestures/SwipeDetector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/World.h"
#include "platform/gestures/Gestures.h"

namespace cb {

namespace {
// Limits are inclusive; these margins keep a gesture exactly at a limit inside it despite
// the rounding of float pixels and accumulated frame times.
constexpr double kTimeMargin = 1e-6;
constexpr float kAngleMargin = 1e-3f;
constexpr float kLengthMargin = 1e-4f;
} // namespace

Vec2 swipeVector(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Left: return {-1, 0};
    case SwipeDirection::Right: return {1, 0};
    case SwipeDirection::Up: return {0, 1};
    case SwipeDirection::Down: return {0, -1};
    }
    return {0, 0};
}

bool SwipeDetector::recognises(const Finger& finger, float pixelsPerPoint) const {
    const Vec2 delta = finger.swipeScreenDelta();
    const float length = glm::length(delta);
    // At 2 pixels per point, a minLength of 60 needs 120 pixels. The zero test also protects the
    // division by length below, even when minLength is 0.
    if (length <= 0.0f || length / pixelsPerPoint < minLength - kLengthMargin) return false;
    if (maxTime > 0.0f && finger.age > double(maxTime) + kTimeMargin) return false;
    // Rounding can push the dot product of unit vectors just past 1, where acos yields NaN. A
    // movement of (100, 50) against Right gives about 26.6 degrees, inside a tolerance of 45.
    const float cosine = std::clamp(glm::dot(delta / length, swipeVector(direction)), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) <= angleTolerance + kAngleMargin;
}

void SwipeDetector::fingerLifted(const Finger& finger, float pixelsPerPoint) {
    if (Use.passes(finger) && recognises(finger, pixelsPerPoint)) onSwipe.invoke(finger);
}

void SwipeDetector::onEnable() { world().system<Gestures>().add(*this); }

void SwipeDetector::onDisable() { world().system<Gestures>().remove(*this); }

} // namespace cb
