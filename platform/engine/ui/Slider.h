#pragma once
// A value between minValue and maxValue, set by pressing and dragging along the slider.
// The value is always clamped into the range and, with wholeNumbers, rounded to the
// nearest whole number (halves to the even one). Every change of the value, from the
// pointer or from code (setValue, or a range change that moves it), sends
// onValueChanged once; setting the value it already has sends nothing, and
// setValueWithoutNotify is silent. NaN is refused with a log line.
//
// fillRect (the coloured part) and handleRect (the knob) follow the value through their
// anchors. The pointer maps to a value across the handle's parent rectangle (the area the
// handle slides in), else the fill's parent, else the slider's own rectangle; a press on
// the handle keeps its offset so the handle does not jump. Main thread only.
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace cb::ui {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;

    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);
    void setValue(float v);
    void setValueWithoutNotify(float v);
    void setNormalizedValue(float n);

    void onEnable() override;

protected:
    void pointerPressed(Vec2 screenPoint) override;
    void pointerDragged(Vec2 screenPoint) override;

private:
    void set(float v, bool notify);
    float constrained(float v) const;
    void updateVisuals();
    void dragTo(Vec2 screenPoint);
    Rect dragArea() const;
    bool vertical() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vec2 dragOffset_{0.0f};
};

} // namespace cb::ui
