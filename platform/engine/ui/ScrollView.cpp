#include "platform/engine/ui/ScrollView.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

namespace {
// A glide slower than this (canvas units a second) stops; a press catches a faster one.
constexpr float kStopSpeed = 1.0f;
constexpr float kCatchSpeed = 60.0f;
// How much of the newest frame's speed the drag's speed takes on.
constexpr float kVelocityBlend = 0.5f;

// Past an edge by `over`, the content shows less of it the further it goes, never more
// than the viewport's size.
float rubberBand(float over, float viewport) {
    if (viewport <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (over * 0.55f / viewport + 1.0f)) * viewport;
}

// A critically damped approach of `current` to `target` in about `smoothTime` seconds.
float springTowards(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(1e-4f, smoothTime);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}
} // namespace

ScrollView* ScrollView::enclosing(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (ScrollView* s = t->gameObject().getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

Vec2 ScrollView::axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

Vec2 ScrollView::viewportSize() const {
    const RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return Vec2(0.0f);
    const Rect r = rect->screenRect();
    return Vec2(r.width, r.height) / glm::max(rect->pixelScale(), Vec2(1e-6f));
}

Vec2 ScrollView::canvasDelta(Vec2 from, Vec2 to) const {
    const RectTransform* rect = getComponent<RectTransform>();
    const Vec2 scale = rect ? glm::max(rect->pixelScale(), Vec2(1e-6f)) : Vec2(1.0f);
    return (to - from) / scale;
}

Vec2 ScrollView::scrollOffset() const {
    const RectTransform* rect = getComponent<RectTransform>();
    if (!content || !rect) return Vec2(0.0f);
    const Rect view = rect->screenRect(), held = content->screenRect();
    const Vec2 pixels(view.x - held.x, (held.y + held.height) - (view.y + view.height));
    return pixels / glm::max(rect->pixelScale(), Vec2(1e-6f)) * axes();
}

Vec2 ScrollView::scrollRange() const {
    if (!content) return Vec2(0.0f);
    const Rect r = content->screenRect();
    const Vec2 size = Vec2(r.width, r.height) / glm::max(content->pixelScale(), Vec2(1e-6f));
    return glm::max(size - viewportSize(), Vec2(0.0f)) * axes();
}

void ScrollView::applyOffset(Vec2 offset) {
    if (!content) return;
    const Vec2 change = (offset - scrollOffset()) * axes();
    content->anchoredPosition += Vec2(-change.x, change.y);
}

void ScrollView::setScrollOffset(Vec2 offset) {
    applyOffset(glm::clamp(offset, Vec2(0.0f), scrollRange()));
    velocity_ = springSpeed_ = Vec2(0.0f);
}

Vec2 ScrollView::resisted(Vec2 raw) const {
    const Vec2 range = scrollRange(), view = viewportSize();
    Vec2 shown = raw;
    for (int axis = 0; axis < 2; ++axis) {
        if (raw[axis] < 0.0f) shown[axis] = -rubberBand(-raw[axis], view[axis]);
        if (raw[axis] > range[axis]) shown[axis] = range[axis] + rubberBand(raw[axis] - range[axis], view[axis]);
    }
    return shown;
}

bool ScrollView::pointerPressed(Vec2 screenPoint) {
    const bool caught = glm::length(velocity_) > kCatchSpeed;
    pressed_ = true;
    dragging_ = caught;
    pressPoint_ = screenPoint;
    pressOffset_ = scrollOffset();
    velocity_ = springSpeed_ = Vec2(0.0f);
    return caught;
}

bool ScrollView::pointerMoved(Vec2 screenPoint) {
    if (!pressed_) return false;
    const Vec2 moved = canvasDelta(pressPoint_, screenPoint) * axes();
    if (!dragging_) {
        if (std::abs(moved.x) <= dragThreshold && std::abs(moved.y) <= dragThreshold) return false;
        // The scroll starts here: the content does not jump by the threshold.
        dragging_ = true;
        pressPoint_ = screenPoint;
        pressOffset_ = scrollOffset();
        return true;
    }
    // Offsets grow as the finger goes left (x) and up (y).
    applyOffset(resisted(pressOffset_ + Vec2(-moved.x, moved.y)));
    return true;
}

void ScrollView::pointerReleased() { pressed_ = dragging_ = false; }

// g++ 12 at -O3 reports a dangling read of `offset` inside glm's inlined vector operators in
// this function; there is none (every value here is a local Vec2 copied by value).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
void ScrollView::onUpdate() {
    const float dt = float(world().time().unscaledDeltaTime);
    if (dt <= 0.0f) return;
    const Vec2 offset = scrollOffset();
    if (dragging_) {
        velocity_ = glm::mix(velocity_, (offset - lastOffset_) / dt, kVelocityBlend);
    } else if (!pressed_) {
        glide(dt);
    }
    lastOffset_ = scrollOffset();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void ScrollView::glide(float dt) {
    const Vec2 range = scrollRange();
    Vec2 offset = scrollOffset();
    for (int axis = 0; axis < 2; ++axis) {
        const float edge = std::clamp(offset[axis], 0.0f, range[axis]);
        if (offset[axis] != edge) {
            // A glide that runs past the edge hands its speed to the spring.
            if (velocity_[axis] != 0.0f) springSpeed_[axis] = velocity_[axis];
            offset[axis] = springTowards(offset[axis], edge, springSpeed_[axis], elasticity, dt);
            velocity_[axis] = 0.0f;
            if (std::abs(offset[axis] - edge) < 0.5f) offset[axis] = edge;
            continue;
        }
        springSpeed_[axis] = 0.0f;
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
        offset[axis] += velocity_[axis] * dt;
    }
    applyOffset(offset);
}

} // namespace cb::ui
