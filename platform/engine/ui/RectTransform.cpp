/*
 * Finds an element's place on the screen by walking up its parents on every request. frame()
 * recurses until it meets a root canvas or an element whose parent has no RectTransform; on the
 * way back layoutIn() places each rectangle in its parent's, and the local scale is folded into
 * the offset and scale. screenRect() and pixelScale() read that result, while stretch() and
 * anchorAt() only set the fields it is computed from.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"

namespace cb::ui {

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* existing = object.getComponent<RectTransform>()) return *existing;
    return object.addComponent<RectTransform>();
}

std::optional<Vec2> RectTransform::screenCenterOf(const GameObject& object) {
    const auto* rect = object.getComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->screenRect().center();
}

Rect RectTransform::screenRect() const {
    const Frame f = frame();
    const Vec2 a = f.offset + f.scale * Vec2(f.rect.x, f.rect.y);
    const Vec2 b = f.offset + f.scale * Vec2(f.rect.x + f.rect.width, f.rect.y + f.rect.height);
    // A negative scale swaps the corners; sorting them keeps the width and height from going
    // negative.
    const Vec2 lo = glm::min(a, b);
    const Vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::stretch(Vec4 insets) {
    setAnchors(Vec2(0.0f), Vec2(1.0f));
    // Insets of 10 left and 30 right in a parent 200 wide give size 160 and centre 100 - 10 = 90,
    // so the element spans 10 to 170.
    sizeDelta = -Vec2(insets.x + insets.z, insets.y + insets.w);
    anchoredPosition = Vec2(insets.x - insets.z, insets.y - insets.w) * 0.5f;
    pivot = Vec2(0.5f);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::anchorAt(Vec2 point, Vec2 newSize) {
    setAnchors(point, point);
    pivot = point;
    // The anchors' span is zero here, so sizeDelta is the full size. anchoredPosition keeps its
    // old value.
    sizeDelta = newSize;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::pixelScale() const { return frame().scale; }

RectTransform::Frame RectTransform::screenFrame() const {
    const Vec2 screen(world().screenSize());
    return {Rect{0, 0, screen.x, screen.y}, Vec2(0.0f), Vec2(1.0f)};
}

RectTransform::Frame RectTransform::frame() const {
    if (const Canvas* canvas = getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const float s = canvas->scaleFactor();
        const Vec2 screen(world().screenSize());
        return {Rect{0, 0, screen.x / s, screen.y / s}, Vec2(0.0f), Vec2(s)};
    }
    const RectTransform* parent = parentRect();
    const Frame outer = parent ? parent->frame() : screenFrame();
    Frame f;
    f.rect = layoutIn(outer.rect);
    const Vec2 pivotPoint(f.rect.x + pivot.x * f.rect.width, f.rect.y + pivot.y * f.rect.height);
    const Vec2 k(transform().localScale());
    f.scale = outer.scale * k;
    // Keeps the pivot still while scaling: a pivot at 100 with k = 0.5 adds 50, and 50 + 0.5 * 100
    // is 100 again.
    f.offset = outer.offset + outer.scale * (pivotPoint - k * pivotPoint);
    return f;
}

Rect RectTransform::layoutIn(const Rect& parent) const {
    const Vec2 parentOrigin(parent.x, parent.y);
    const Vec2 parentSize(parent.width, parent.height);
    const Vec2 anchorLo = parentOrigin + anchorMin * parentSize;
    const Vec2 anchorHi = parentOrigin + anchorMax * parentSize;
    const Vec2 ownSize = (anchorHi - anchorLo) + sizeDelta;
    const Vec2 pivotPoint = glm::mix(anchorLo, anchorHi, pivot) + anchoredPosition;
    const Vec2 lo = pivotPoint - pivot * ownSize;
    return {lo.x, lo.y, ownSize.x, ownSize.y};
}

} // namespace cb::ui
