#pragma once
// A user-interface image: a sprite (or a plain colour without one) stretched over the
// element's rectangle, tinted by `color`.
//   Simple: the whole sprite fills the rectangle.
//   Sliced: the sprite's `border` (left, bottom, right, top, in sprite pixels, drawn at one
//           canvas unit per pixel) keeps its size and the middle stretches, so one rounded
//           sprite makes buttons and panels of any size; borders that do not fit shrink
//           together, so a short element gets round ends.
//   Filled: only the fillAmount part shows, growing from `fillOrigin` horizontally (0 left,
//           1 right), vertically (0 bottom, 1 top) or radially (0 bottom, 1 right, 2 top,
//           3 left, turning clockwise or not).
// fillAmount always lies in 0..1: larger values read 1, smaller (and NaN) read 0.
// Main thread only.
#include "platform/engine/resources/Image.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RadialFillMask.h"

namespace cb::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    Vec4 border{0.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void draw(UiDrawList& out, const GraphicDrawContext& context) override;

private:
    void drawSimple(UiDrawList& out, Rect rect, Color tint) const;
    void drawSliced(UiDrawList& out, const GraphicDrawContext& context, Color tint) const;
    void drawFilled(UiDrawList& out, Rect rect, Color tint);
    Rect spriteUv() const;

    float fillAmount_ = 1.0f;
    RadialFillMask radialMask_;
};

} // namespace cb::ui
