/*
 * Checks the glyph atlas built from the embedded fonts: that glyphs have ink and sensible metrics,
 * that text is decoded, measured, wrapped and aligned consistently, and that damaged font data is
 * refused. The fixture builds one atlas at size 48 for its whole suite and its tests only read it,
 * so expected values can be derived from that size. Tests outside the fixture start from raw
 * bytes: they compare the embedded data with installed files, decode UTF-8, or feed in data that
 * has been cut or is no font at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/fonts/EmbeddedFonts.h"
#include "platform/engine/fonts/FontAtlas.h"
#include "platform/engine/base/Log.h"

namespace cb {
namespace {

class FontAtlasTest : public testing::Test {
protected:
    // Built once because the tests share it as const; create can return null, which the first
    // fixture test asserts against before using it.
    static void SetUpTestSuite() { font_ = FontAtlas::create(EmbeddedFonts::regular(), 48.0f); }
    static void TearDownTestSuite() { font_.reset(); }
    static std::shared_ptr<const FontAtlas> font_;
};
std::shared_ptr<const FontAtlas> FontAtlasTest::font_;

// Adds up alpha over the atlas pixels under a uv rectangle. The uv values are fractions of the
// image, so they are scaled to pixels and cut to whole numbers; the far edges are excluded, and an
// empty rectangle gives 0.
float coverageIn(const Image& image, Rect uv) {
    float sum = 0.0f;
    for (int y = int(uv.y * float(image.height())); y < int((uv.y + uv.height) * float(image.height())); ++y)
        for (int x = int(uv.x * float(image.width())); x < int((uv.x + uv.width) * float(image.width())); ++x)
            sum += image.pixel(x, y).a;
    return sum;
}

TEST(EmbeddedFonts, HoldTheFontFilesByteForByte) {
    const std::pair<std::span<const uint8_t>, const char*> fonts[] = {
        {EmbeddedFonts::regular(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {EmbeddedFonts::bold(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    };
    for (const auto& [bytes, path] : fonts) {
        SCOPED_TRACE(path);
        std::ifstream file(path, std::ios::binary);
        // The skip leaves the whole test, so if the regular file is missing the bold one is not
        // compared either.
        if (!file) GTEST_SKIP() << "font package not installed here";
        const std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Sizes must match first, because std::equal reads onDisk for as many bytes as the
        // embedded span has.
        ASSERT_EQ(bytes.size(), onDisk.size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), onDisk.begin()));
        EXPECT_TRUE(FontAtlas::create(bytes, 24.0f));
    }
}

TEST_F(FontAtlasTest, HoldsEveryCharacterOfTheSetWithInk) {
    ASSERT_TRUE(font_);
    const Image& image = *font_->image();
    for (char32_t c : FontAtlas::characterSet()) {
        // glyph() answers with the question mark for characters it lacks, so presence has to be
        // settled before its result means anything.
        ASSERT_TRUE(font_->hasGlyph(c)) << uint32_t(c);
        const Glyph& g = font_->glyph(c);
        EXPECT_EQ(g.codepoint, c);
        EXPECT_GT(g.advance, 0.0f);
        // The space and the no-break space move the pen on but have no ink to look for.
        if (c == U' ' || c == 0xA0) continue;
        EXPECT_GE(g.uv.x, 0.0f);
        EXPECT_GE(g.uv.y, 0.0f);
        EXPECT_LE(g.uv.x + g.uv.width, 1.0f);
        EXPECT_LE(g.uv.y + g.uv.height, 1.0f);
        EXPECT_GT(coverageIn(image, g.uv), 1.0f) << uint32_t(c);
    }
    // The glyph's quad matches its atlas cell, and 'g' reaches below the baseline.
    const Glyph& a = font_->glyph(U'A');
    EXPECT_NEAR(a.quad.width, a.uv.width * float(image.width()), 1e-3f);
    EXPECT_NEAR(a.quad.height, a.uv.height * float(image.height()), 1e-3f);
    EXPECT_LT(font_->glyph(U'g').quad.y, 0.0f);
    EXPECT_GT(font_->ascent(), 0.0f);
    EXPECT_LT(font_->descent(), 0.0f);
    // The size given to create spans ascent to descent, and descent is negative, so the difference
    // comes back to 48.
    EXPECT_NEAR(font_->ascent() - font_->descent(), 48.0f, 0.5f);
}

TEST_F(FontAtlasTest, MeasureGrowsWithTextAndScalesWithSize) {
    float previous = 0.0f;
    for (const char* text : {"a", "ab", "abc", "abc d", "abc de"}) {
        const Vec2 m = font_->measure(text, 32.0f);
        EXPECT_GT(m.x, previous) << text;
        previous = m.x;
    }
    const Vec2 one = font_->measure("Hello", 20.0f), two = font_->measure("Hello", 40.0f);
    EXPECT_NEAR(two.x, one.x * 2.0f, 1e-3f);
    EXPECT_NEAR(two.y, one.y * 2.0f, 1e-3f);
    // A line break adds one full line of height, while the width is that of the widest line, here
    // "Hello".
    EXPECT_NEAR(font_->measure("Hello\nHello", 20.0f).y, one.y * 2.0f, 1e-3f);
    EXPECT_NEAR(font_->measure("Hello\nHi", 20.0f).x, one.x, 1e-3f);
    EXPECT_EQ(font_->measure("", 20.0f), Vec2(0.0f));
    EXPECT_NEAR(font_->measure("Hello   ", 20.0f).x, one.x, 1e-3f); // trailing spaces take no room
}

TEST_F(FontAtlasTest, KerningTightensAwkwardPairs) {
    EXPECT_LT(font_->kerning(U'A', U'V'), 0.0f);
    EXPECT_EQ(font_->kerning(U'o', U'o'), 0.0f);
    // Measured at the atlas's own size, so the kerning is not scaled down; the pair must come out
    // more than one unit narrower than its two letters measured apart.
    const float apart = font_->measure("A", 48.0f).x + font_->measure("V", 48.0f).x;
    EXPECT_LT(font_->measure("AV", 48.0f).x, apart - 1.0f);
}

TEST_F(FontAtlasTest, UnknownAndMalformedCharactersFallBackToQuestionMark) {
    const Glyph& question = font_->glyph(U'?');
    EXPECT_EQ(font_->glyph(0x4E2D).uv.x, question.uv.x);
    EXPECT_EQ(font_->glyph(0x4E2D).advance, question.advance);
    EXPECT_FALSE(font_->hasGlyph(0x4E2D));
    const float width = font_->measure("?", 30.0f).x;
    // A well-formed character outside the set, a byte that UTF-8 does not allow and a four-byte
    // character must each give exactly one question mark, not one per byte.
    for (const char* text : {"\xE4\xB8\xAD", "\xFF", "\xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(font_->measure(text, 30.0f).x, width, 1e-3f);
        const TextLayout laid = font_->layout(text, {30.0f});
        ASSERT_EQ(laid.quads.size(), 1u);
        EXPECT_EQ(laid.quads[0].uv.x, question.uv.x);
        EXPECT_EQ(laid.quads[0].uv.y, question.uv.y);
    }
    // Latin-1 letters have glyphs of their own.
    EXPECT_NE(font_->glyph(0xE9).uv.x, question.uv.x);
    ASSERT_EQ(font_->layout("\xC3\xA9", {30.0f}).quads.size(), 1u);
    EXPECT_EQ(font_->layout("\xC3\xA9", {30.0f}).quads[0].codepoint, char32_t(0xE9));
}

TEST(FontAtlas, DecodesUtf8AndReplacesWhatIsMalformed) {
    // In these cases each byte of a malformed sequence yields its own U+FFFD and decoding resumes
    // at the next byte: the three bytes of a surrogate give three marks, and the z after a stray
    // 0x80 survives.
    const std::pair<const char*, std::u32string> cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"A\u00E9\u20AC\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate half
        {"ab\xE2\x82", U"ab\uFFFD\uFFFD"},     // cut short
        {"\x80z", U"\uFFFDz"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FontAtlas::decodeUtf8(text), expected) << text;
}

TEST_F(FontAtlasTest, LayoutWrapsWithinTheWidthAndAligns) {
    const char* text = "Pop every bubble, then turn the board over and pop again";
    TextLayoutOptions options;
    options.size = 24.0f;
    options.maxWidth = 200.0f;
    const TextLayout left = font_->layout(text, options);
    EXPECT_GT(left.lineCount, 2);
    // The layout reports the full wrap width rather than that of its longest line.
    EXPECT_EQ(left.size.x, 200.0f);
    // lineHeight() belongs to size 48, so text at size 24 takes half of it for each line.
    EXPECT_NEAR(left.size.y, float(left.lineCount) * font_->lineHeight() * 0.5f, 1e-3f);
    for (const GlyphQuad& q : left.quads) {
        EXPECT_LE(q.rect.x + q.rect.width, 200.0f + 1.0f);
        EXPECT_GE(q.rect.x, -1.0f);
        EXPECT_GE(q.rect.y, -1.0f);
        EXPECT_LE(q.rect.y + q.rect.height, left.size.y + 1.0f);
    }
    // Spaces draw nothing; every other character of the text has a quad.
    size_t ink = 0;
    // Counting bytes counts characters here because the text is plain ASCII.
    for (const char* c = text; *c; ++c) ink += *c != ' ';
    EXPECT_EQ(left.quads.size(), ink);

    options.align = TextAlign::Right;
    const TextLayout right = font_->layout(text, options);
    ASSERT_EQ(right.quads.size(), left.quads.size());
    EXPECT_GT(right.quads.front().rect.x, left.quads.front().rect.x);
    options.align = TextAlign::Center;
    const TextLayout centre = font_->layout(text, options);
    // Centring shifts a line by half its spare room and right alignment by all of it, so the
    // centred glyph sits midway between the other two.
    EXPECT_NEAR(centre.quads.front().rect.x, (left.quads.front().rect.x + right.quads.front().rect.x) * 0.5f, 0.01f);

    // A word longer than the width is broken inside it rather than overflowing.
    options.align = TextAlign::Left;
    options.maxWidth = 60.0f;
    const TextLayout broken = font_->layout("Supercalifragilistic", options);
    EXPECT_GT(broken.lineCount, 2);
    for (const GlyphQuad& q : broken.quads) EXPECT_LE(q.rect.x + q.rect.width, 60.0f + 1.0f);
}

TEST(FontAtlas, RefusesDataThatIsNotAFont) {
    const std::vector<uint8_t> junk(4096, 0x5A);
    const std::span<const uint8_t> real = EmbeddedFonts::regular();
    const std::pair<const char*, std::span<const uint8_t>> cases[] = {
        {"empty", {}},
        {"junk", junk},
        {"cut after the directory", real.first(64)},
        {"cut in the middle", real.first(real.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Emptied for each case, so the count below shows that one refusal writes exactly one
        // line.
        debugLog().clear();
        EXPECT_EQ(FontAtlas::create(bytes), nullptr);
        EXPECT_EQ(debugLog().lines().size(), 1u);
    }
}

} // namespace
} // namespace cb
