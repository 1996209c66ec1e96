/*
 * Converts between screen pixels and points, and gives slim controls an invisible band that takes
 * presses. padTouchTarget adds the band as a child with a starting height, and its TouchArea then
 * resizes it at start and on each update to suit the current screen.
 */
#include "platform/engine/ui/TouchTarget.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"

namespace cb::ui {

namespace {

// A 1080 by 1920 screen gives 1080 / 360 = 3 pixels per point. The floor of 1 keeps the result
// above zero for an empty screen, since pixelsToPoints divides by it.
float pixelsPerPoint(Vec2 screenSize) {
    return std::max(std::min(screenSize.x, screenSize.y), 1.0f) / kPointsAcrossShortSide;
}

} // namespace

float pixelsToPoints(float pixels, Vec2 screenSize) { return pixels / pixelsPerPoint(screenSize); }

float pointsToPixels(float points, Vec2 screenSize) { return points * pixelsPerPoint(screenSize); }

float touchTargetPoints(const Rect& rect, Vec2 screenSize) {
    return pixelsToPoints(std::min(rect.width, rect.height), screenSize);
}

void padTouchTarget(GameObject& control) {
    RectTransform& area = UiFactory::element("Touch Area", control);
    area.setAnchors(Vec2(0, 0.5f), Vec2(1, 0.5f));
    area.sizeDelta = Vec2(0, kMinTouchTargetCanvasUnits);
    Image& hit = area.gameObject().addComponent<Image>();
    hit.color = Color(1, 1, 1, 0); // hit, never seen
    area.gameObject().addComponent<TouchArea>();
}

void TouchArea::fit() {
    RectTransform& area = RectTransform::of(gameObject());
    const RectTransform* control = area.parentRect();
    if (!control) return;
    const Vec2 unit = control->pixelScale(); // screen pixels per canvas unit here
    // Both scales are divisors below; without a usable one the band keeps its last size.
    if (!(unit.x > 0.0f && unit.y > 0.0f)) return;
    const float finger = pointsToPixels(kMinTouchTargetPoints, Vec2(world().screenSize()));
    const float width = control->screenRect().width / unit.x;
    // The anchors span the control's width, so x is the extra width alone: a control 100 units
    // wide that needs 132 gets 32. They meet vertically, so y is the full height.
    area.sizeDelta = Vec2(std::max(0.0f, finger / unit.x - width), std::max(kMinTouchTargetCanvasUnits, finger / unit.y));
}

} // namespace cb::ui
