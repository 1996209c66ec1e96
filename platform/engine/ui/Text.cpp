/*
 * Lays out a string with a font atlas and adds one tinted quad per glyph to the draw list. Each
 * draw picks the font, fetches the layout for the size in screen pixels, and places that block in
 * the rectangle by its alignment. The layout is kept between frames and rebuilt when the string or
 * a setting it depends on changes. Built-in atlases are created on first request and then shared.
 */
#include "platform/engine/ui/Text.h"

#include <cmath>

#include "platform/engine/fonts/EmbeddedFonts.h"
#include "platform/engine/ui/UiDrawList.h"

namespace cb::ui {

namespace {

// Atlas glyph height: large enough that titles stay sharp, small text is mip-mapped down.
constexpr float kAtlasPixelHeight = 64.0f;

// The three centre anchors fall to the default, as the three middle ones do in verticalShare.
TextAlign horizontalAlign(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return TextAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TextAlign::Right;
    default:
        return TextAlign::Center;
    }
}

// 0 bottom, 0.5 middle, 1 top.
float verticalShare(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
        return 1.0f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 0.0f;
    default:
        return 0.5f;
    }
}

float horizontalShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

} // namespace

Text::Text() { color = Color::fromHex(0x3a3f58); }

const std::shared_ptr<const FontAtlas>& Text::builtinFont(FontStyle style) {
    if (style == FontStyle::Bold) {
        // Each style has its own static inside its branch, so asking for one does not build the
        // other. The language makes the first initialisation safe when several threads arrive
        // together.
        static const std::shared_ptr<const FontAtlas> bold =
            FontAtlas::create(EmbeddedFonts::bold(), kAtlasPixelHeight);
        return bold;
    }
    static const std::shared_ptr<const FontAtlas> regular =
        FontAtlas::create(EmbeddedFonts::regular(), kAtlasPixelHeight);
    return regular;
}

const FontAtlas* Text::activeFont() const { return font ? font.get() : builtinFont(fontStyle).get(); }

const TextLayout& Text::layoutFor(const FontAtlas& atlas, float pixelSize, float maxWidth) {
    // The key holds what the layout is made from. Position, colour and vertical alignment are left
    // out, so text that moves, fades or goes from UpperLeft to LowerLeft reuses its layout.
    const LayoutSettings settings{&atlas, pixelSize, maxWidth, lineSpacing, horizontalAlign(alignment)};
    // Compared in place: a key built per frame would copy the string every frame.
    if (cachedText_ != text || !(cachedSettings_ == settings)) {
        cachedLayout_ = atlas.layout(text, {pixelSize, maxWidth, settings.align, lineSpacing});
        cachedText_ = text;
        cachedSettings_ = settings;
    }
    return cachedLayout_;
}

void Text::draw(UiDrawList& out, const GraphicDrawContext& context) {
    const FontAtlas* atlas = activeFont();
    // The negated comparison also turns away a NaN font size.
    if (!atlas || text.empty() || !(fontSize > 0.0f)) return;
    const Rect& r = context.screenRect;
    // A width of 0 stands for no wrapping.
    const TextLayout& layout = layoutFor(*atlas, fontSize * context.pixelScale.y, wrap ? r.width : 0.0f);
    // The share divides the free space: a 100-pixel block centred in 300 pixels starts 100 in.
    // When the block is wider than the rectangle the free space is negative, and centred text
    // spills over equally on both sides.
    const float left = r.x + (r.width - layout.size.x) * horizontalShare(horizontalAlign(alignment));
    const float bottom = r.y + (r.height - layout.size.y) * verticalShare(alignment);
    // Whole-pixel placement keeps the glyphs' edges as sharp as the atlas has them.
    const Vec2 origin(std::round(left), std::round(bottom));
    const Color tint = multiply(color, context.tint);
    for (const GlyphQuad& glyph : layout.quads)
        out.add({Rect{origin.x + glyph.rect.x, origin.y + glyph.rect.y, glyph.rect.width, glyph.rect.height}, glyph.uv,
                 atlas->image(), tint});
}

} // namespace cb::ui
