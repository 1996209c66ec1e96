/*
 * Collects the quads of a frame in the order they are added, cutting each to the clip rectangle in
 * force at that moment.
 */
#include "platform/engine/ui/UiDrawList.h"

#include "platform/engine/ui/RectMask.h"

namespace cb::ui {

namespace {
// The part of `quad` inside `clip`, its image region cut in proportion.
ScreenQuad clipped(const ScreenQuad& quad, const Rect& clip) {
    ScreenQuad out = quad;
    out.rect = overlap(quad.rect, clip);
    if (out.rect.width <= 0.0f || out.rect.height <= 0.0f) return out;
    // The divisors are above zero because add() drops empty quads before it clips. A quad from x 0
    // to 100 showing u 0 to 1, clipped to 25..75, gets u 0.25 and width 0.5.
    const Vec2 uvPerPixel(quad.uv.width / quad.rect.width, quad.uv.height / quad.rect.height);
    out.uv = {quad.uv.x + (out.rect.x - quad.rect.x) * uvPerPixel.x, quad.uv.y + (out.rect.y - quad.rect.y) * uvPerPixel.y,
              out.rect.width * uvPerPixel.x, out.rect.height * uvPerPixel.y};
    return out;
}
} // namespace

void UiDrawList::add(const ScreenQuad& quad) {
    if (!(quad.rect.width > 0.0f && quad.rect.height > 0.0f && quad.color.a > 0.0f)) return;
    const ScreenQuad shown = clip_ ? clipped(quad, *clip_) : quad;
    if (shown.rect.width <= 0.0f || shown.rect.height <= 0.0f) return;
    quads_.push_back(shown);
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace cb::ui
