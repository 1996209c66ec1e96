#pragma once
// Touch-target sizes in points, the unit every control is measured in: a point is 1/360 of
// the short side of the screen (a portrait phone is 360 points wide, whatever its pixels), so
// the rule holds at every resolution. The functions are pure (any thread); TouchArea is a
// component (main thread).
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb {
class GameObject;
}

namespace cb::ui {

inline constexpr float kPointsAcrossShortSide = 360.0f;
// The smallest control a fingertip hits reliably.
inline constexpr float kMinTouchTargetPoints = 44.0f;

// `pixels` on a screen of `screenSize` pixels, in points.
float pixelsToPoints(float pixels, Vec2 screenSize);
float pointsToPixels(float points, Vec2 screenSize);
// The smaller side of `rect` (screen pixels) in points.
float touchTargetPoints(const Rect& rect, Vec2 screenSize);

// The 44-point target in canvas units of the 9:16 reference canvas (1080 units wide, three a
// point); on taller phones a canvas unit is larger still.
inline constexpr float kMinTouchTargetCanvasUnits = 132.0f;

// Gives `control` (a user-interface element) an invisible hit band (a TouchArea) across its
// whole width and at least kMinTouchTargetCanvasUnits tall, centred on it, so a slim control (a
// checkbox row, a slider, a pill, a round icon) is hit like a large one.
void padTouchTarget(GameObject& control);

// The invisible band of padTouchTarget, kept at least 44 points tall and 44 points wide (or its
// control's width, if more) on the screen of the moment. On a phone that is
// kMinTouchTargetCanvasUnits; where a canvas unit is fewer points (a 3:4 tablet, whose canvas
// follows its height as much as its width) the band grows to match, while the art keeps its
// size and the layout its place.
class TouchArea : public Component {
public:
    void onStart() override { fit(); }
    void onUpdate() override { fit(); }

private:
    void fit();
};

} // namespace cb::ui
