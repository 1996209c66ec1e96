/*
 * Blends one line of text into an image: stampText() lays it out and centres it, stampGlyph() maps
 * the image pixels under each glyph back into the font atlas, and coverageAt() reads the glyph's
 * smoothed alpha there.
 */
#include "assets/art/TextStamp.h"

#include <algorithm>
#include <cmath>

namespace cb {

namespace {

// Bilinear coverage of the atlas (white glyphs, coverage in alpha) at uv in 0..1.
float coverageAt(const Image& atlas, Vec2 uv) {
    // Pixel centres lie at half steps, so uv.x = 0.5 / width gives exactly 0 and reads column 0
    // unblended.
    const float x = uv.x * float(atlas.width()) - 0.5f;
    const float y = uv.y * float(atlas.height()) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const float bottom = glm::mix(atlas.pixel(x0, y0).a, atlas.pixel(x0 + 1, y0).a, fx);
    const float top = glm::mix(atlas.pixel(x0, y0 + 1).a, atlas.pixel(x0 + 1, y0 + 1).a, fx);
    return glm::mix(bottom, top, fy);
}

void stampGlyph(Image& image, const Image& atlas, const GlyphQuad& quad, Vec2 offset, Color color) {
    const Rect rect{quad.rect.x + offset.x, quad.rect.y + offset.y, quad.rect.width, quad.rect.height};
    // Also keeps the divisions by width and height below from dividing by zero.
    if (rect.width <= 0 || rect.height <= 0) return;
    // Clipped to the image, so text that overhangs the border is cut off there.
    const int x0 = std::max(0, int(std::floor(rect.x))), x1 = std::min(image.width(), int(std::ceil(rect.x + rect.width)));
    const int y0 = std::max(0, int(std::floor(rect.y))), y1 = std::min(image.height(), int(std::ceil(rect.y + rect.height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 t{(float(x) + 0.5f - rect.x) / rect.width, (float(y) + 0.5f - rect.y) / rect.height};
            const Vec2 uv{quad.uv.x + t.x * quad.uv.width, quad.uv.y + t.y * quad.uv.height};
            const float coverage = coverageAt(atlas, uv);
            // Coverage scales only the alpha; the atlas's own colour is ignored.
            if (coverage > 0.0f) image.blendPixel(x, y, Color(color.r, color.g, color.b, color.a * coverage));
        }
    }
}

} // namespace

void stampText(Image& image, const FontAtlas& font, std::string_view text, Vec2 centre, float size, Color color) {
    const TextLayout layout = font.layout(text, {.size = size});
    if (!font.image() || layout.quads.empty()) return;
    // An 80 x 20 layout centred on (50, 50) starts at (10, 40).
    const Vec2 offset = centre - layout.size * 0.5f;
    for (const GlyphQuad& quad : layout.quads) stampGlyph(image, *font.image(), quad, offset, color);
}

} // namespace cb
