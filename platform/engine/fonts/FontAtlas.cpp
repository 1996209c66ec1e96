/*
 * Builds a glyph atlas from font bytes, then measures and lays out text with it. create() checks
 * the font, packs its glyphs into a bitmap and converts the packer's top-down boxes into y-up
 * rectangles, with kerning keyed by character pair. measure() and layout() share one path: the
 * text is decoded and broken into lines in atlas pixels, and the results are then scaled to the
 * caller's size. Line breaking and the drawing pen add up the same advances and kerning, so a
 * change to one must be made in the other or the alignment drifts.
 */
#include "platform/engine/fonts/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <string>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

constexpr char32_t kFallback = U'?';
// Not in characterSet(), so glyph() resolves it to the fallback and malformed bytes show up as an
// ordinary unknown character.
constexpr char32_t kReplacement = 0xFFFD;

// Does no bounds check: the caller must make sure that `at + bytes` stays inside the data, and
// `bytes` must be at most 4 to fit the result. Bytes 01 02 give 258.
uint32_t readBigEndian(std::span<const uint8_t> data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | data[at + size_t(i)];
    return value;
}

// The rasterizer trusts offsets it reads from the font; check at least that the table
// directory and every table it names lie inside the data.
bool tableDirectoryFits(std::span<const uint8_t> data) {
    // The font header takes 12 bytes, with the table count at byte 4. A 16-byte record per table
    // follows, holding the table's offset at byte 8 and its length at byte 12.
    if (data.size() < 12) return false;
    const uint32_t version = readBigEndian(data, 0, 4);
    if (version != 0x00010000u && version != 0x74727565u /* true */ && version != 0x4F54544Fu /* OTTO */) return false;
    const size_t tables = readBigEndian(data, 4, 2);
    if (tables == 0 || data.size() < 12 + tables * 16) return false;
    for (size_t i = 0; i < tables; ++i) {
        // Kept in 64 bits so that the sum of two 32-bit values can't wrap: 0xFFFFFFF0 + 0x20 must
        // compare as a huge end, not as 0x10.
        const uint64_t offset = readBigEndian(data, 12 + i * 16 + 8, 4), length = readBigEndian(data, 12 + i * 16 + 12, 4);
        if (offset + length > data.size()) return false;
    }
    return true;
}

// The left character fills the high 32 bits, so the order matters: "AV" and "VA" have separate
// keys.
uint64_t pairKey(char32_t left, char32_t right) { return uint64_t(left) << 32 | right; }

// Decodes one UTF-8 sequence at `at`, advancing it; malformed input yields U+FFFD and
// consumes one byte.
char32_t decodeOne(std::string_view text, size_t& at) {
    const auto lead = uint8_t(text[at]);
    // Number of continuation bytes the lead byte announces, or -1 when it can't start a sequence.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++at;
        return lead;
    }
    // `at + extra` is the index of the sequence's last byte, so a sequence cut off by the end of
    // the text is refused before it is read.
    if (extra < 0 || at + size_t(extra) >= text.size()) {
        ++at;
        return kReplacement;
    }
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
    // bytes. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = uint8_t(text[at + size_t(i)]);
        if ((next & 0xC0) != 0x80) {
            // Stepping over the lead alone lets the offending byte be decoded by itself: C3 41
            // gives U+FFFD and then 'A'.
            ++at;
            return kReplacement;
        }
        cp = cp << 6 | (next & 0x3F);
    }
    // Smallest code point that needs each length, indexed by `extra`. Overlong forms fall below
    // it: C0 80 decodes to 0, less than 0x80, and is refused, as are surrogates and values past
    // U+10FFFF.
    constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += size_t(extra) + 1;
    return cp;
}

// Text as laid out: tabs become spaces, carriage returns go.
std::u32string layoutText(std::string_view text) {
    // With '\r' gone, "\r\n" counts as one line break. A tab turned into a space also becomes a
    // place where a line may wrap.
    std::u32string decoded = FontAtlas::decodeUtf8(text);
    std::erase(decoded, U'\r');
    std::replace(decoded.begin(), decoded.end(), U'\t', U' ');
    return decoded;
}

// `coverage` holds one byte per pixel, top row first, and `chars` runs parallel to the code points
// passed to packGlyphs(). Empty coverage means that packing failed.
struct PackedAtlas {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    std::vector<stbtt_packedchar> chars;
};

// Tries the sizes from small to large and returns the first that holds every glyph, or an empty
// atlas when even 2048 x 2048 is too small or the packer can't start.
PackedAtlas packGlyphs(const uint8_t* font, float pixelHeight, std::vector<int>& codepoints) {
    static constexpr int kSizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}};
    PackedAtlas atlas{0, 0, {}, std::vector<stbtt_packedchar>(codepoints.size(), stbtt_packedchar{})};
    for (const auto& size : kSizes) {
        atlas.width = size[0];
        atlas.height = size[1];
        atlas.coverage.assign(size_t(atlas.width) * size_t(atlas.height), 0);
        stbtt_pack_context context;
        // Stride 0 means tightly packed rows. The 2 pixels of padding keep neighbouring glyphs
        // from bleeding into each other when the atlas is sampled with filtering.
        if (!stbtt_PackBegin(&context, atlas.coverage.data(), atlas.width, atlas.height, 0, 2, nullptr)) break;
        stbtt_pack_range range{};
        // A positive size is measured from ascent to descent, the same scale create() gets from
        // stbtt_ScaleForPixelHeight, so glyph boxes and line metrics agree.
        range.font_size = pixelHeight;
        range.array_of_unicode_codepoints = codepoints.data();
        range.num_chars = int(codepoints.size());
        range.chardata_for_range = atlas.chars.data();
        const int packed = stbtt_PackFontRanges(&context, font, 0, &range, 1);
        stbtt_PackEnd(&context);
        if (packed) return atlas;
    }
    return {};
}

// White glyphs with coverage in alpha, rows flipped to the image's bottom-first order.
std::shared_ptr<const Image> atlasImage(const PackedAtlas& atlas) {
    auto image = std::make_shared<Image>(atlas.width, atlas.height, Color(1, 1, 1, 0));
    std::vector<uint8_t>& bytes = image->bytes();
    // Image row 0 takes the last coverage row. Only each pixel's fourth byte is written; the
    // colour stays white from the fill.
    for (int y = 0; y < atlas.height; ++y) {
        const uint8_t* source = atlas.coverage.data() + size_t(atlas.height - 1 - y) * size_t(atlas.width);
        for (int x = 0; x < atlas.width; ++x) bytes[(size_t(y) * size_t(atlas.width) + size_t(x)) * 4 + 3] = source[x];
    }
    return image;
}

std::unordered_map<char32_t, Glyph> glyphTable(const PackedAtlas& packed, const std::vector<int>& codepoints) {
    const Vec2 texel(1.0f / float(packed.width), 1.0f / float(packed.height));
    std::unordered_map<char32_t, Glyph> glyphs;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed.chars[i];
        Glyph g;
        g.codepoint = char32_t(codepoints[i]);
        // The packer's y runs down, so the lower edge y1 becomes the rectangle's origin. In a
        // 256-pixel-high atlas, y0 = 10 and y1 = 42 give v = 1 - 42/256 and a height of 32/256.
        g.uv = {float(p.x0) * texel.x, 1.0f - float(p.y1) * texel.y, float(p.x1 - p.x0) * texel.x, float(p.y1 - p.y0) * texel.y};
        // Flipped the same way about the baseline: yoff = -30 and yoff2 = 8 give y = -8 and height
        // 38, a glyph reaching 8 pixels below the baseline.
        g.quad = {p.xoff, -p.yoff2, p.xoff2 - p.xoff, p.yoff2 - p.yoff};
        g.advance = p.xadvance;
        glyphs.emplace(g.codepoint, g);
    }
    return glyphs;
}

// Pairs of the font's kerning table whose glyphs both stand for characters of the set.
std::unordered_map<uint64_t, float> kerningTable(const stbtt_fontinfo& info, const std::vector<int>& codepoints, float scale) {
    // The kerning table names glyph indices, and several characters may share one glyph, so each
    // index maps to a list and an entry is expanded to every combination.
    std::unordered_map<int, std::vector<char32_t>> byGlyphIndex;
    for (int c : codepoints) byGlyphIndex[stbtt_FindGlyphIndex(&info, c)].push_back(char32_t(c));
    std::vector<stbtt_kerningentry> table(size_t(std::max(0, stbtt_GetKerningTableLength(&info))));
    stbtt_GetKerningTable(&info, table.data(), int(table.size()));
    std::unordered_map<uint64_t, float> pairs;
    for (const stbtt_kerningentry& entry : table) {
        const auto left = byGlyphIndex.find(entry.glyph1), right = byGlyphIndex.find(entry.glyph2);
        if (left == byGlyphIndex.end() || right == byGlyphIndex.end()) continue;
        for (char32_t l : left->second)
            for (char32_t r : right->second) pairs[pairKey(l, r)] = float(entry.advance) * scale;
    }
    return pairs;
}

} // namespace

const std::vector<char32_t>& FontAtlas::characterSet() {
    // Built on the first call and shared afterwards; initialization of a local static is
    // thread-safe.
    static const std::vector<char32_t> set = [] {
        std::vector<char32_t> out;
        for (char32_t c = 0x20; c <= 0x7E; ++c) out.push_back(c);
        for (char32_t c = 0xA0; c <= 0xFF; ++c) out.push_back(c);
        for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC}) out.push_back(c);
        return out;
    }();
    return set;
}

std::shared_ptr<const FontAtlas> FontAtlas::create(std::span<const uint8_t> fontData, float pixelHeight) {
    stbtt_fontinfo info;
    // The directory check must come first, since stbtt_InitFont follows the table offsets without
    // knowing the data's size.
    if (!tableDirectoryFits(fontData) || !stbtt_InitFont(&info, fontData.data(), 0)) {
        logLine("FontAtlas: " + std::to_string(fontData.size()) + " bytes are not a usable font");
        return nullptr;
    }
    // The clamped value is what gets stored as pixelHeight_, the divisor in measure() and
    // layout(): a request for 4 builds an atlas at 8.
    pixelHeight = std::clamp(pixelHeight, 8.0f, 256.0f);
    std::vector<int> codepoints;
    // Index 0 is the font's missing-glyph box. Leaving such characters out makes hasGlyph() answer
    // false and glyph() use the fallback.
    for (char32_t c : characterSet())
        if (stbtt_FindGlyphIndex(&info, int(c)) != 0) codepoints.push_back(int(c));

    const PackedAtlas packed = packGlyphs(fontData.data(), pixelHeight, codepoints);
    if (packed.coverage.empty()) {
        logLine("FontAtlas: glyphs at " + std::to_string(pixelHeight) + " px do not fit an atlas");
        return nullptr;
    }

    // std::make_shared can't reach the private constructor. The atlas is filled through this
    // non-const pointer and handed out as const.
    auto atlas = std::shared_ptr<FontAtlas>(new FontAtlas());
    atlas->pixelHeight_ = pixelHeight;
    atlas->image_ = atlasImage(packed);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // The font's descent is normally negative. With ascent 1600, descent -400 and 48 pixels, the
    // scale is 0.024, giving 38.4 and -9.6, which span exactly 48.
    atlas->ascent_ = float(ascent) * scale;
    atlas->descent_ = float(descent) * scale;
    atlas->lineGap_ = float(lineGap) * scale;

    atlas->glyphs_ = glyphTable(packed, codepoints);
    const auto fallback = atlas->glyphs_.find(kFallback);
    // Copied, so glyph() can return it without a second lookup. In a font without '?', unknown
    // characters advance by half the pixel height.
    if (fallback != atlas->glyphs_.end()) atlas->fallback_ = fallback->second;
    else atlas->fallback_.advance = pixelHeight * 0.5f;
    atlas->kerning_ = kerningTable(info, codepoints, scale);
    return atlas;
}

const Glyph& FontAtlas::glyph(char32_t codepoint) const {
    const auto found = glyphs_.find(codepoint);
    return found != glyphs_.end() ? found->second : fallback_;
}

// Both characters go through glyph() first, so one the atlas lacks is kerned as the '?' drawn in
// its place.
float FontAtlas::kerning(char32_t left, char32_t right) const {
    const auto found = kerning_.find(pairKey(glyph(left).codepoint, glyph(right).codepoint));
    return found != kerning_.end() ? found->second : 0.0f;
}

// A `previous` of 0 marks the start of a line, where there is nothing to kern against.
float FontAtlas::advance(char32_t previous, char32_t current) const {
    return (previous != 0 ? kerning(previous, current) : 0.0f) + glyph(current).advance;
}

float FontAtlas::runWidth(std::u32string_view run) const {
    float width = 0.0f;
    char32_t previous = 0;
    for (char32_t c : run) {
        width += advance(previous, c);
        previous = c;
    }
    return width;
}

// Trailing spaces stay in the range but not in the width, so centred and right-aligned lines are
// placed by their visible text.
FontAtlas::Line FontAtlas::makeLine(const std::u32string& text, size_t begin, size_t end) const {
    size_t visibleEnd = end;
    while (visibleEnd > begin && text[visibleEnd - 1] == U' ') --visibleEnd;
    return {begin, end, runWidth(std::u32string_view(text).substr(begin, visibleEnd - begin))};
}

// Greedy wrapping of [begin, end), which must hold no '\n'. The last push is unconditional, so an
// empty paragraph still yields one line of width 0.
void FontAtlas::breakParagraph(const std::u32string& text, size_t begin, size_t end, float maxWidth,
                               std::vector<Line>& lines) const {
    size_t lineStart = begin, lastSpace = std::u32string::npos, i = begin;
    float pen = 0.0f;
    char32_t previous = 0;
    while (i < end) {
        const char32_t c = text[i];
        const float next = pen + advance(previous, c);
        // Spaces may hang past the edge without causing a break. `i > lineStart` keeps at least
        // one character on a line; otherwise a glyph wider than maxWidth would loop forever.
        if (maxWidth > 0.0f && c != U' ' && next > maxWidth && i > lineStart) {
            // With 10-pixel characters and maxWidth 50, "abc defg" overflows at 'e'. The break
            // goes back to the space, giving "abc", and "defg" is measured again from its start.
            const size_t breakAt = lastSpace != std::u32string::npos ? lastSpace : i;
            lines.push_back(makeLine(text, lineStart, breakAt));
            // Spaces at the break belong to neither line, so the next one starts flush with its
            // first word.
            for (i = breakAt; i < end && text[i] == U' ';) ++i;
            lineStart = i;
            lastSpace = std::u32string::npos;
            pen = 0.0f;
            previous = 0;
            continue;
        }
        if (c == U' ') lastSpace = i;
        pen = next;
        previous = c;
        ++i;
    }
    lines.push_back(makeLine(text, lineStart, end));
}

std::vector<FontAtlas::Line> FontAtlas::breakLines(const std::u32string& text, float maxWidth) const {
    std::vector<Line> lines;
    // Only wholly empty text has no lines; "a\n" gives two, the second empty.
    if (text.empty()) return lines;
    size_t begin = 0;
    for (;;) {
        const size_t newline = text.find(U'\n', begin);
        const size_t end = newline == std::u32string::npos ? text.size() : newline;
        breakParagraph(text, begin, end, maxWidth, lines);
        if (newline == std::u32string::npos) break;
        begin = newline + 1;
    }
    return lines;
}

Vec2 FontAtlas::measure(std::string_view text, float size) const {
    const std::vector<Line> lines = breakLines(layoutText(text), 0.0f);
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const float scale = size / pixelHeight_;
    return {widest * scale, float(lines.size()) * lineHeight() * scale};
}

TextLayout FontAtlas::layout(std::string_view text, const TextLayoutOptions& options) const {
    const std::u32string decoded = layoutText(text);
    const float scale = std::max(options.size, 0.0f) / pixelHeight_;
    const float maxWidth = std::max(options.maxWidth, 0.0f);
    // The limit is converted to atlas pixels, the unit of the breaking code: size 24 on a 48-pixel
    // atlas turns 200 into 400. A zero scale skips the division and the wrapping.
    const std::vector<Line> lines = breakLines(decoded, scale > 0.0f ? maxWidth / scale : 0.0f);
    TextLayout out;
    out.lineCount = int(lines.size());
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width * scale);
    const float step = lineHeight() * scale * std::max(options.lineSpacing, 0.0f);
    // Line spacing applies between lines only. Three lines of height 20 at spacing 1.5 take 2 * 30
    // + 20 = 80.
    out.size = {maxWidth > 0.0f ? maxWidth : widest, lines.empty() ? 0.0f : step * float(lines.size() - 1) + lineHeight() * scale};
    const float alignShare = options.align == TextAlign::Left ? 0.0f : options.align == TextAlign::Center ? 0.5f : 1.0f;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Shares out the free width: a 60-wide line in a 100-wide block starts at 0, 20 or 40 for
        // left, centre or right.
        float pen = (out.size.x - line.width * scale) * alignShare;
        const float baseline = out.size.y - float(n) * step - ascent_ * scale;
        char32_t previous = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = decoded[i];
            const Glyph& g = glyph(c);
            pen += (previous != 0 ? kerning(previous, c) : 0.0f) * scale;
            // Blank glyphs such as the space produce no quad but still move the pen. The quad
            // records the requested character, even when '?' is drawn for it.
            if (g.quad.width > 0.0f && g.quad.height > 0.0f) {
                out.quads.push_back({c, Rect{pen + g.quad.x * scale, baseline + g.quad.y * scale, g.quad.width * scale,
                                             g.quad.height * scale},
                                     g.uv});
            }
            pen += g.advance * scale;
            previous = c;
        }
    }
    return out;
}

std::u32string FontAtlas::decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each character consumes at least one byte, so the byte count is an upper bound and the loop
    // is sure to end.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) out.push_back(decodeOne(text, at));
    return out;
}

} // namespace cb
