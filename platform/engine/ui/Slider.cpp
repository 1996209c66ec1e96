/*
 * Turns pointer positions and values set by code into one constrained value, and moves the fill
 * and handle anchors to match. A press or drag is mapped to a share of the drag area, then goes
 * through setNormalizedValue like a call from code. The setters end in set(), which refuses NaN,
 * constrains, stores, redraws and then notifies. The range may run backwards, with minValue_ above
 * maxValue_.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace cb::ui {

namespace {

// std::round takes halves away from zero, so exact halves are settled here: 2.5 has the even floor
// 2 and gives 2, 3.5 has the odd floor 3 and gives 4, and -2.5 has the floor -3 and gives -2.
float roundHalfToEven(float v) {
    const float down = std::floor(v);
    const float fraction = v - down;
    if (fraction != 0.5f) return std::round(v);
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

} // namespace

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. A backward range needs no special case: from 10
    // to 0, the value 3 gives -7 / -10 = 0.7.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setMinValue(float v) {
    if (std::isnan(v)) return logLine("Slider \"" + gameObject().name() + "\": minimum value is NaN; ignored");
    minValue_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) return logLine("Slider \"" + gameObject().name() + "\": maximum value is NaN; ignored");
    maxValue_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setNormalizedValue(float n) { set(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f), true); }

void Slider::onEnable() { updateVisuals(); }

void Slider::set(float v, bool notify) {
    if (std::isnan(v)) return logLine("Slider \"" + gameObject().name() + "\": value is NaN; ignored");
    const float next = constrained(v);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value stays the same, because a new range moves the handle: the value 1
    // sits at 1 in 0..1 but at 0.5 in 0..2. It comes before the event, so listeners find the value
    // and the visuals up to date.
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

float Slider::constrained(float v) const {
    // std::clamp needs its bounds in order, which a backward range does not give.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    const float clamped = std::clamp(v, lo, hi);
    if (!wholeNumbers_) return clamped;
    // Rounding may step out of a range with fractional ends: take the whole number inside.
    const float rounded = roundHalfToEven(clamped);
    // In 1.4..3 the value 1.4 rounds to 1, below the range, and becomes 2. In 1.2..1.4 there is no
    // whole number to take, so the last line returns the end 1.2.
    if (rounded < lo && std::ceil(lo) <= hi) return std::ceil(lo);
    if (rounded > hi && std::floor(hi) >= lo) return std::floor(hi);
    return std::clamp(rounded, lo, hi);
}

void Slider::updateVisuals() {
    // A reversed slider measures from the far end: at a normalized value of 0.25, n is 0.75 and
    // the fill spans 0.75 to 1.
    const float n = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    const int axis = vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        // Both axes are reset first, so a changed direction leaves no old anchor behind.
        fill->anchorMin = Vec2(0.0f);
        fill->anchorMax = Vec2(1.0f);
        if (reversed())
            fill->anchorMin[axis] = n;
        else
            fill->anchorMax[axis] = n;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin[axis] = n;
        handle->anchorMax[axis] = n;
    }
}

void Slider::pointerPressed(Vec2 screenPoint) {
    if (!isInteractable()) return;
    // Cleared for each press, so a press beside the handle brings the handle's centre to the
    // pointer.
    dragOffset_ = Vec2(0.0f);
    if (const RectTransform* handle = handleRect.get()) {
        const Rect r = handle->screenRect();
        // A press at 110 on a handle centred at 100 stores 10, and dragTo subtracts it, so the
        // value stays put.
        if (r.contains(screenPoint)) dragOffset_ = screenPoint - r.center();
    }
    dragTo(screenPoint);
}

void Slider::pointerDragged(Vec2 screenPoint) {
    if (isInteractable()) dragTo(screenPoint);
}

void Slider::dragTo(Vec2 screenPoint) {
    const Rect area = dragArea();
    const int axis = vertical() ? 1 : 0;
    const float start = axis ? area.y : area.x;
    const float length = axis ? area.height : area.width;
    // Also refuses a NaN length, and keeps the division below from dividing by zero.
    if (!(length > 0.0f)) return;
    const float t = ((screenPoint - dragOffset_)[axis] - start) / length;
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

Rect Slider::dragArea() const {
    // A part that is unset or has no parent rectangle is passed over for the next one.
    for (const Ref<RectTransform>& part : {handleRect, fillRect})
        if (const RectTransform* r = part.get())
            if (const RectTransform* area = r->parentRect()) return area->screenRect();
    const RectTransform* own = getComponent<RectTransform>();
    return own ? own->screenRect() : Rect{};
}

bool Slider::vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

} // namespace cb::ui
