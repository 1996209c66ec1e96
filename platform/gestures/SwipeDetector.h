#pragma once
// Recognises a swipe in one direction and reports the finger that made it. A finger counts
// when it lifts, if its whole movement since the touch-down
//   * is at least `minLength` points long (see Gestures::pixelsPerPoint),
//   * took at most `maxTime` real seconds (0: no limit), and
//   * points within `angleTolerance` degrees of `direction`,
// and it passes the filter `Use` (by default every finger but those that touched down on
// the interface). The limits themselves count as inside. Main thread only.
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "platform/gestures/Finger.h"
#include "platform/gestures/FingerFilter.h"

namespace cb {

enum class SwipeDirection { Left, Right, Up, Down };

class SwipeDetector : public Component {
public:
    SwipeDirection direction = SwipeDirection::Left;
    float minLength = 60.0f;      // points
    float maxTime = 0.6f;         // real seconds; 0 = any duration
    float angleTolerance = 45.0f; // degrees either side of the direction
    FingerFilter Use;

    ui::Event<const Finger&> onSwipe;

    // Whether this finger's movement, ending now, is a swipe of this detector (the filter
    // aside). `pixelsPerPoint` converts the length limit to the screen.
    bool recognises(const Finger& finger, float pixelsPerPoint) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Gestures;
    void fingerLifted(const Finger& finger, float pixelsPerPoint);
};

// The unit screen vector of a direction (Up is +y: screen y grows upwards).
Vec2 swipeVector(SwipeDirection direction);

} // namespace cb
