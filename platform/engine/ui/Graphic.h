#pragma once
// Base of everything the user interface draws (images, texts): a colour, and whether the
// event system's ray casts can hit it. A graphic fills its object's RectTransform (one is
// added when the graphic is created, if missing). Main thread only.
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb::ui {

class RectTransform;
class UiDrawList;

// Where and how a graphic is drawn this frame.
struct GraphicDrawContext {
    Rect screenRect;       // the element's rectangle in screen pixels
    Vec2 pixelScale{1.0f}; // screen pixels per canvas unit
    Color tint;            // canvas-group alpha and control tint, to multiply `color` with
};

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    void onCreate() override;

    // The element's rectangle (the graphic's object always has one after creation).
    RectTransform* rectTransform() const;

    // Called by the UI render system, in drawing order.
    virtual void draw(UiDrawList& out, const GraphicDrawContext& context) = 0;
};

} // namespace cb::ui
