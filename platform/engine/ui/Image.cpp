/*
 * Turns a sprite and a tint into quads for the draw list: one for a simple image, nine for a
 * sliced one, at most one for a filled one. draw() combines the tint once and hands it to the path
 * that the type selects. The sliced and filled paths fall back to drawSimple() when there is no
 * image to slice or the fill is complete. Texture coordinates come from spriteUv(), except in a
 * radial fill, where radialMask_ supplies an image already cut to the region.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "platform/engine/ui/UiDrawList.h"

namespace cb::ui {

// NaN fails the comparison and so becomes 0.
void Image::setFillAmount(float amount) { fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }

void Image::draw(UiDrawList& out, const GraphicDrawContext& context) {
    const Color tint = multiply(color, context.tint);
    switch (type) {
    case Type::Simple:
        drawSimple(out, context.screenRect, tint);
        break;
    case Type::Sliced:
        drawSliced(out, context, tint);
        break;
    case Type::Filled:
        drawFilled(out, context.screenRect, tint);
        break;
    }
}

void Image::drawSimple(UiDrawList& out, Rect rect, Color tint) const {
    out.add({rect, spriteUv(), sprite ? sprite->image : nullptr, tint});
}

// Nine quads: fixed corners, edges stretched along one axis, the middle along both.
void Image::drawSliced(UiDrawList& out, const GraphicDrawContext& context, Color tint) const {
    const Vec2 imageSize = sprite && sprite->image ? Vec2(sprite->image->width(), sprite->image->height()) : Vec2(0);
    // The border fractions below divide by the image size, so an image without pixels must leave
    // here.
    if (imageSize.x <= 0 || imageSize.y <= 0) return drawSimple(out, context.screenRect, tint);
    const Rect r = context.screenRect;
    const Rect uv = spriteUv();
    const Vec4 b = glm::max(border, Vec4(0.0f));
    Vec4 screenBorder(b.x * context.pixelScale.x, b.y * context.pixelScale.y, b.z * context.pixelScale.x,
                      b.w * context.pixelScale.y);
    // Borders larger than the rectangle shrink, all alike, so the corners still meet and
    // stay round: a short element becomes a pill.
    const float needX = screenBorder.x + screenBorder.z, needY = screenBorder.y + screenBorder.w;
    // Borders needing 80 pixels in a height of 40 give 0.5, and that factor scales both axes.
    const float fit =
        std::min({1.0f, needX > r.width ? r.width / needX : 1.0f, needY > r.height ? r.height / needY : 1.0f});
    screenBorder *= fit;
    const std::array<float, 4> xs{r.x, r.x + screenBorder.x, r.x + r.width - screenBorder.z, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + screenBorder.y, r.y + r.height - screenBorder.w, r.y + r.height};
    // The texture cuts use the unshrunk border, so a corner made smaller on screen still shows its
    // whole piece of the sprite.
    const std::array<float, 4> us{uv.x, uv.x + b.x / imageSize.x, uv.x + uv.width - b.z / imageSize.x, uv.x + uv.width};
    const std::array<float, 4> vs{uv.y, uv.y + b.y / imageSize.y, uv.y + uv.height - b.w / imageSize.y,
                                  uv.y + uv.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out.add({Rect{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     Rect{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, sprite->image, tint});
}

void Image::drawFilled(UiDrawList& out, Rect rect, Color tint) {
    if (fillAmount_ <= 0.0f) return;
    if (fillAmount_ >= 1.0f) return drawSimple(out, rect, tint);
    const float f = fillAmount_;
    Rect uv = spriteUv();
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // From the far edge the start moves too: width 200 at 0.25 begins 150 in and is 50 wide.
        // The texture coordinates take the same fractions, so the sprite is uncovered rather than
        // squeezed.
        if (fillOrigin == 1) {
            rect.x += rect.width * (1.0f - f);
            uv.x += uv.width * (1.0f - f);
        }
        rect.width *= f;
        uv.width *= f;
        break;
    case FillMethod::Vertical:
        if (fillOrigin == 1) {
            rect.y += rect.height * (1.0f - f);
            uv.y += uv.height * (1.0f - f);
        }
        rect.height *= f;
        uv.height *= f;
        break;
    case FillMethod::Radial360:
        out.add({rect, Rect{0, 0, 1, 1}, radialMask_.masked(sprite.get(), f, fillOrigin, fillClockwise), tint});
        return;
    }
    out.add({rect, uv, sprite ? sprite->image : nullptr, tint});
}

Rect Image::spriteUv() const {
    if (!sprite || !sprite->image || sprite->image->empty()) return {0, 0, 1, 1};
    const Vec2 size(sprite->image->width(), sprite->image->height());
    const Rect& region = sprite->region;
    // A region without area stands for the whole image.
    if (region.width <= 0 || region.height <= 0) return {0, 0, 1, 1};
    return {region.x / size.x, region.y / size.y, region.width / size.x, region.height / size.y};
}

} // namespace cb::ui
