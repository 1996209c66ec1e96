#pragma once
// Base of the controls the pointer works (buttons, toggles, sliders). The event system
// sends a control the press that lands on it (on its own graphics or its children's), the
// drags while the pointer is held, the release, and a click when the release lands on the
// same control. A control acts only while it is interactable and every canvas group above
// it allows interaction; the press still stops at it, so a disabled button does not let
// presses through to controls behind it.
//
// The control tints its target graphic by state (normal, pressed, disabled); by default the
// target is the graphic on its own object. A RectTransform is added at creation if missing.
// Main thread only.
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace cb::ui {

class Graphic;
class EventSystem;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.5f};
};

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    void onCreate() override;

    // interactable, and allowed by every canvas group above.
    bool isInteractable() const;
    // Held down by the pointer, with the pointer over it.
    bool isPressed() const { return pressed_; }
    // The tint of the current state.
    Color currentTint() const;

    // The active control whose target graphic is `graphic`, looked for on the graphic's
    // object and its parents; nullptr when no control tints it.
    static const Selectable* tinting(const Graphic& graphic);
    // The control that takes a press on `object`: the nearest active and enabled control on
    // it or its parents, or nullptr.
    static Selectable* handlerFor(GameObject& object);

protected:
    friend class EventSystem;
    // Pointer events in screen pixels, sent by the event system.
    virtual void pointerPressed(Vec2 /*screenPoint*/) {}
    virtual void pointerDragged(Vec2 /*screenPoint*/) {}
    virtual void pointerReleased(Vec2 /*screenPoint*/) {}
    virtual void clicked() {}

private:
    void setPressed(bool pressed) { pressed_ = pressed; }

    bool pressed_ = false;
};

} // namespace cb::ui
