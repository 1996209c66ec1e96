#pragma once
// Glyphs of a TrueType font rasterized once into an atlas image (white, coverage in alpha,
// for tinting), with the metrics to measure and lay out text. Covers printable ASCII, the
// Latin-1 letters and signs, and a few typographic marks (curly quotes, dashes, ellipsis,
// bullet, euro). Characters outside the set are drawn as '?'.
//
// Units: glyph metrics are pixels at the atlas' pixel height; measure() and layout() take
// a `size` (the height from the lowest descender to the highest ascender, in whatever
// units the caller draws in: canvas pixels, world units) and answer in the same units.
// y is up. Text is UTF-8; malformed bytes count as unknown characters.
//
// An atlas is immutable once built: share it, read it from any thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/resources/Image.h"

namespace cb {

struct Glyph {
    char32_t codepoint = 0;
    Rect uv;             // in the atlas, 0..1, y up (image rows bottom first)
    Rect quad;           // from the pen position on the baseline, pixels, y up
    float advance = 0.0f; // pixels
};

// One glyph placed by layout(): draw `uv` of the atlas into `rect`.
struct GlyphQuad {
    char32_t codepoint = 0;
    Rect rect;
    Rect uv;
};

enum class TextAlign { Left, Center, Right };

struct TextLayoutOptions {
    float size = 32.0f;
    // Lines longer than this break between words (inside a word when it alone is longer);
    // 0 breaks only at '\n'. Alignment happens within this width when it is set.
    float maxWidth = 0.0f;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f; // times the font's line height
};

// Lines stacked downwards from the top of the block: the block covers x from 0 to size.x
// (maxWidth when set, else the widest line) and y from 0 at its bottom to size.y at its
// top. Empty text has no lines and no size.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    Vec2 size{0.0f};
    int lineCount = 0;
};

class FontAtlas {
public:
    // Builds the atlas at `pixelHeight` (8 to 256). `fontData` must be a TrueType or
    // OpenType font from a trusted source (the rasterizer does not guard against damaged
    // glyph data); data that is not a font, or whose table directory runs past its end, is
    // refused with one log line and nullptr. The data is not kept.
    static std::shared_ptr<const FontAtlas> create(std::span<const uint8_t> fontData, float pixelHeight = 48.0f);

    // The characters every atlas tries to hold, in order.
    static const std::vector<char32_t>& characterSet();

    float pixelHeight() const { return pixelHeight_; }
    const std::shared_ptr<const Image>& image() const { return image_; }

    bool hasGlyph(char32_t codepoint) const { return glyphs_.contains(codepoint); }
    // The glyph of `codepoint`, or the fallback '?' when the atlas has none.
    const Glyph& glyph(char32_t codepoint) const;
    // Extra advance between two characters, pixels (usually negative, 0 for most pairs).
    float kerning(char32_t left, char32_t right) const;

    // Pixels at the atlas size: above the baseline, below it (negative), line to line.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // Width of the widest line and height of all lines of `text` at `size`, breaking only at '\n'.
    Vec2 measure(std::string_view text, float size) const;
    TextLayout layout(std::string_view text, const TextLayoutOptions& options) const;

    static std::u32string decodeUtf8(std::string_view text);

private:
    FontAtlas() = default;

    struct Line {
        size_t begin = 0, end = 0; // into the decoded text
        float width = 0.0f;        // pixels at atlas size
    };

    float pixelHeight_ = 0.0f;
    float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    std::shared_ptr<const Image> image_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
    Glyph fallback_;

    float advance(char32_t previous, char32_t current) const;
    float runWidth(std::u32string_view run) const;
    std::vector<Line> breakLines(const std::u32string& text, float maxWidth) const;
    void breakParagraph(const std::u32string& text, size_t begin, size_t end, float maxWidth, std::vector<Line>& lines) const;
    Line makeLine(const std::u32string& text, size_t begin, size_t end) const;
};

} // namespace cb
