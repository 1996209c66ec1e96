/*
 * Paints two puzzle icons from polygons, blocks and lines on an IconCanvas. Shapes are laid from
 * back to front, shadow first, so the order of the calls decides what covers what. Positions are
 * measured from the icon's centre with y pointing up, and the `hue` passed in colours the card
 * borders, the tray and the tiles.
 */
#include "scenes/TileToyIcons.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "assets/art/Shades.h"
#include "scenes/ToyIconCanvas.h"

namespace cb {

using namespace shades;

namespace {

const Color kCard = Color::fromHex(0xfdfbf6);
const Color kStar = Color::fromHex(0xf6b74a);

// A five-pointed star around `centre`.
std::vector<Vec2> star(Vec2 centre, float radius) {
    const std::vector<Vec2> outer = regularPolygon(centre, radius, 5, 90.0f);
    // Turned 36 degrees further than the outer ring (126 against 90), so each notch lies midway
    // between two tips.
    const std::vector<Vec2> inner = regularPolygon(centre, radius * 0.45f, 5, 126.0f);
    std::vector<Vec2> points;
    // Tips and notches alternate to give ten points in order round the outline; adding one ring
    // after the other would make the edges cross.
    for (size_t i = 0; i < outer.size(); ++i) {
        points.push_back(outer[i]);
        points.push_back(inner[i]);
    }
    return points;
}

// A card face up, turned by `degrees` about its centre: a border of `hue`, a star inside.
void card(IconCanvas& canvas, Vec2 centre, float degrees, Color hue) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vec2 across(std::cos(radians), std::sin(radians)), up(-across.y, across.x);
    // The corners go round the rectangle in turn, as a polygon's outline needs.
    auto corners = [&](float halfWidth, float halfHeight) {
        return std::array{centre - across * halfWidth - up * halfHeight, centre + across * halfWidth - up * halfHeight,
                          centre + across * halfWidth + up * halfHeight, centre - across * halfWidth + up * halfHeight};
    };
    canvas.shadow(centre, Vec2(0.36f, 0.5f));
    canvas.polygon(corners(0.36f, 0.5f), canvas.lit(centre, 0.5f, hue));
    // Both half sizes are 0.07 less than the card's, which leaves a border of even width.
    canvas.polygon(corners(0.29f, 0.43f), Paint::solid(kCard));
    canvas.polygon(star(centre, 0.22f), canvas.lit(centre, 0.22f, kStar));
}

// Which of the seven strokes of a digit are drawn: top, upper right, lower right, bottom,
// lower left, upper left, middle.
constexpr std::array<uint8_t, 10> kDigitStrokes = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// `value` must be 0 to 9, as it indexes kDigitStrokes directly. Stroke i is drawn when bit i is
// set, so the order of `strokes` and the bits of that table must change together.
void digit(IconCanvas& canvas, Vec2 centre, int value, float height, const Paint& paint) {
    const float w = height * 0.3f, h = height * 0.5f;
    const std::array<std::array<Vec2, 2>, 7> strokes = {{
        {Vec2(-w, h), Vec2(w, h)},
        {Vec2(w, h), Vec2(w, 0)},
        {Vec2(w, 0), Vec2(w, -h)},
        {Vec2(-w, -h), Vec2(w, -h)},
        {Vec2(-w, 0), Vec2(-w, -h)},
        {Vec2(-w, h), Vec2(-w, 0)},
        {Vec2(-w, 0), Vec2(w, 0)},
    }};
    for (size_t i = 0; i < strokes.size(); ++i)
        if (kDigitStrokes[size_t(value)] & (1u << i))
            canvas.line(centre + strokes[i][0], centre + strokes[i][1], height * 0.16f, paint);
}

} // namespace

void paintMemoryTilesIcon(IconCanvas& canvas, Color hue) {
    card(canvas, Vec2(-0.36f, 0.02f), 8.0f, hue);
    card(canvas, Vec2(0.36f, -0.04f), -8.0f, hue);
}

void paintNumberSlideIcon(IconCanvas& canvas, Color hue) {
    canvas.shadow(Vec2(0.0f), Vec2(0.88f));
    canvas.block(Rect{-0.9f, -0.9f, 1.8f, 1.8f}, 0.14f, darken(hue, 0.35f));
    const float pitch = 0.54f, side = 0.5f;
    const Paint ink = Paint::solid(darken(hue, 0.6f));
    for (int i = 0; i < 8; ++i) {
        // Column is i % 3 and row i / 3, counted from the top: i = 0 sits at (-0.54, 0.54) and i =
        // 7 at (0, -0.54), leaving the bottom right cell empty. Tiles 0.5 wide on a pitch of 0.54
        // stand 0.04 apart, and their outer edge at 0.79 stays inside the tray's 0.9.
        const Vec2 centre(pitch * float(i % 3 - 1), -pitch * float(i / 3 - 1));
        canvas.block(Rect{centre.x - side * 0.5f, centre.y - side * 0.5f, side, side}, 0.07f, hue);
        digit(canvas, centre, i + 1, 0.28f, ink);
    }
}

} // namespace cb
