#include "platform/engine/ui/TouchTarget.h"

#include <algorithm>

namespace cb::ui {

namespace {

float pixelsPerPoint(Vec2 screenSize) {
    return std::max(std::min(screenSize.x, screenSize.y), 1.0f) / kPointsAcrossShortSide;
}

} // namespace

float pixelsToPoints(float pixels, Vec2 screenSize) { return pixels / pixelsPerPoint(screenSize); }

float pointsToPixels(float points, Vec2 screenSize) { return points * pixelsPerPoint(screenSize); }

float touchTargetPoints(const Rect& rect, Vec2 screenSize) {
    return pixelsToPoints(std::min(rect.width, rect.height), screenSize);
}

} // namespace cb::ui
