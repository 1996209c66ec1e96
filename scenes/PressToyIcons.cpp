/*
 * Paints small toy pictures on an IconCanvas from back to front: a shadow, then the body, then
 * bubbles, peas or controls, so the order of the calls decides what covers what. Positions are in
 * icon units with the origin in the middle and y upwards, and the shapes reach roughly 0.9 from
 * it. The sheet or pod takes its shades from the caller's hue, so one hue recolours the body,
 * while a few buttons and knobs keep fixed colours.
 */
#include "scenes/PressToyIcons.h"

#include <array>
#include <cmath>

#include "assets/art/Shades.h"
#include "scenes/ToyIconCanvas.h"

namespace cb {

using namespace shades;

namespace {

// Silicone bubbles standing out of a board of the same colour.
void bubbles(IconCanvas& canvas, std::span<const Vec2> centres, float radius, Color hue) {
    for (Vec2 c : centres) {
        // The dark circle lies 0.02 right of and 0.03 below its bubble, so the ball painted next
        // leaves only a thin crescent. In the 3 by 3 grid, radius 0.2 at pitch 0.5 leaves gaps of
        // 0.1, too wide for a shade to reach the ball before it.
        canvas.circle(c + Vec2(0.02f, -0.03f), radius, Paint::solid(withAlpha(darken(hue, 0.4f), 0.55f)));
        canvas.ball(c, radius, lighten(hue, 0.1f));
    }
}

// A pressed-in hollow: its upper-left wall in shade, its lower-right wall in the light.
void hollow(IconCanvas& canvas, Vec2 centre, float radius, Color base) {
    // Painted first and 8% wider, so that only a thin light rim is left once the hollow covers its
    // middle.
    canvas.circle(centre, radius * 1.08f, Paint::solid(lighten(base, 0.25f)));
    // Gradient ends go through canvas.at, unlike the shape's own centre. An offset of 0.7 on both
    // axes is 0.99 of the radius, so the gradient runs from edge to edge.
    const Vec2 upLeft = canvas.at(centre + radius * Vec2(-0.7f, 0.7f));
    const Vec2 downRight = canvas.at(centre + radius * Vec2(0.7f, -0.7f));
    canvas.circle(centre, radius, Paint::linear(upLeft, downRight, darken(base, 0.35f), lighten(base, 0.2f)));
}

// Points run row by row from the top left, so a point's index is row * columns + column; callers
// that pick points by index rely on this.
std::vector<Vec2> gridOf(int columns, int rows, Vec2 first, float pitch) {
    std::vector<Vec2> points;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.push_back(first + pitch * Vec2(float(column), -float(row)));
    return points;
}

// A board lying on the table, with its shadow.
void board(IconCanvas& canvas, Rect rect, float corner, Color hue) {
    canvas.shadow(rect.center(), Vec2(rect.width, rect.height) * 0.52f);
    canvas.block(rect, corner, hue);
}

// A curved arrow turning round the icon's lower right: the board flips over.
void turnArrow(IconCanvas& canvas, Color color) {
    // Thirteen points from -100 to -10 degrees, counter-clockwise from the bottom to the right.
    std::vector<Vec2> arc;
    for (int i = 0; i <= 12; ++i) {
        const float degrees = -100.0f + 90.0f * float(i) / 12.0f;
        const float radians = degrees * 3.14159265f / 180.0f;
        arc.push_back(0.86f * Vec2(std::cos(radians), std::sin(radians)));
    }
    const Paint paint = Paint::solid(color);
    // The wider white stroke must come first: what the narrower one leaves uncovered is the
    // arrow's border.
    canvas.polyline(arc, 0.12f, Paint::solid(kWhite));
    canvas.polyline(arc, 0.07f, paint);
    // The arc ends at -10 degrees, where its direction is almost straight up, so the head needs no
    // turning. Ending the arc at another angle would mean rotating these offsets too.
    const Vec2 tip = arc.back() + Vec2(0.0f, 0.16f);
    const std::array head = {tip, arc.back() + Vec2(-0.14f, -0.04f), arc.back() + Vec2(0.14f, -0.04f)};
    canvas.polygon(head, paint);
}

} // namespace

void paintPopitIcon(IconCanvas& canvas, Color hue) {
    board(canvas, Rect{-0.82f, -0.82f, 1.64f, 1.64f}, 0.4f, hue);
    bubbles(canvas, gridOf(3, 3, Vec2(-0.5f, 0.5f), 0.5f), 0.2f, hue);
}

void paintSimpleDimpleIcon(IconCanvas& canvas, Color hue) {
    // The corner of 0.42 is half the height of 0.84, which makes both ends round.
    board(canvas, Rect{-0.9f, -0.42f, 1.8f, 0.84f}, 0.42f, hue);
    const std::array centres = {Vec2(-0.5f, 0.0f), Vec2(0.0f, 0.0f), Vec2(0.5f, 0.0f)};
    hollow(canvas, centres[0], 0.2f, hue);
    bubbles(canvas, std::span(centres).subspan(1), 0.2f, hue);
}

void paintTwoSidedPopitIcon(IconCanvas& canvas, Color hue) {
    // The sheet is shifted up and left to leave room for the arrow. The bubbles below use the same
    // centre and the same 30 degree turn, which keeps them lined up with the sheet's corners.
    const std::vector<Vec2> outline = regularPolygon(Vec2(-0.05f, 0.05f), 0.78f, 6, 30.0f);
    canvas.shadow(Vec2(-0.05f, 0.05f), Vec2(0.72f));
    canvas.polygon(outline, canvas.lit(Vec2(0.0f), 0.8f, hue));
    std::vector<Vec2> centres = regularPolygon(Vec2(-0.05f, 0.05f), 0.42f, 6, 30.0f);
    centres.push_back(Vec2(-0.05f, 0.05f));
    bubbles(canvas, centres, 0.16f, hue);
    turnArrow(canvas, darken(hue, 0.45f));
}

void paintBubbleWrapIcon(IconCanvas& canvas, Color hue) {
    board(canvas, Rect{-0.84f, -0.84f, 1.68f, 1.68f}, 0.12f, lighten(hue, 0.55f));
    const std::vector<Vec2> centres = gridOf(4, 4, Vec2(-0.57f, 0.57f), 0.38f);
    for (size_t i = 0; i < centres.size(); ++i) {
        const Vec2 c = centres[i];
        // In rows of four, 5 is the second bubble of the second row and 14 the third of the bottom
        // row. A popped one keeps only a fainter base circle.
        const bool popped = i == 5 || i == 14;
        canvas.circle(c, 0.16f, Paint::solid(withAlpha(darken(hue, 0.2f), popped ? 0.25f : 0.45f)));
        if (popped) continue;
        canvas.circle(c, 0.13f, Paint::radial(canvas.at(c + Vec2(-0.04f, 0.05f)), canvas.size(0.18f),
                                              lighten(hue, 0.7f), withAlpha(hue, 0.9f)));
        canvas.gleam(c + Vec2(-0.045f, 0.05f), Vec2(0.05f, 0.028f), 40.0f, 0.85f);
    }
}

void paintPeaPodIcon(IconCanvas& canvas, Color hue) {
    const float tilt = 25.0f;
    canvas.shadow(Vec2(0.0f, -0.05f), Vec2(0.85f, 0.4f));
    canvas.ellipse(Vec2(0.0f), Vec2(0.9f, 0.4f), tilt, canvas.lit(Vec2(0.0f), 0.8f, darken(hue, 0.1f)));
    canvas.ellipse(Vec2(0.0f, 0.03f), Vec2(0.78f, 0.26f), tilt, Paint::solid(lighten(hue, 0.45f)));
    const Vec2 along(std::cos(tilt * 3.14159265f / 180.0f), std::sin(tilt * 3.14159265f / 180.0f));
    // Peas sit at -0.5, -0.167, 0.166 and 0.499 along the pod's tilted axis. The step of 0.333 is
    // just under their diameter of 0.34, so neighbours touch.
    for (int i = 0; i < 4; ++i) canvas.ball(Vec2(0.0f, 0.03f) + along * (-0.5f + 0.333f * float(i)), 0.17f, hue);
    // Placed by hand for the 25 degree tilt: the pod's tip is near (0.82, 0.38), and the stem
    // starts just inside it.
    const std::array stem = {Vec2(0.8f, 0.36f), Vec2(0.9f, 0.5f), Vec2(0.84f, 0.64f)};
    canvas.polyline(stem, 0.06f, Paint::solid(darken(hue, 0.3f)));
}

void paintButtonBoardIcon(IconCanvas& canvas, Color hue) {
    board(canvas, Rect{-0.84f, -0.84f, 1.68f, 1.68f}, 0.3f, hue);
    const std::array colours = {Color::fromHex(0xf2968f), Color::fromHex(0x6cc4a1), Color::fromHex(0xf6c177),
                                Color::fromHex(0x7b8cf5)};
    // Four points for four colours, in the order top left, top right, bottom left, bottom right; a
    // larger grid needs more colours, or colours[i] reads past the end.
    const std::vector<Vec2> centres = gridOf(2, 2, Vec2(-0.4f, 0.4f), 0.8f);
    for (size_t i = 0; i < centres.size(); ++i) {
        canvas.circle(centres[i] + Vec2(0.03f, -0.04f), 0.3f, Paint::solid(withAlpha(darken(hue, 0.5f), 0.5f)));
        canvas.disc(centres[i], 0.3f, colours[i]);
        canvas.gleam(centres[i] + Vec2(-0.1f, 0.12f), Vec2(0.11f, 0.05f), 40.0f, 0.5f);
    }
}

void paintFidgetBoardIcon(IconCanvas& canvas, Color hue) {
    board(canvas, Rect{-0.88f, -0.62f, 1.76f, 1.24f}, 0.3f, hue);
    // A toggle switch on the left: a slot with its lever thrown up.
    canvas.box(Rect{-0.62f, -0.38f, 0.36f, 0.76f}, 0.18f, Paint::solid(darken(hue, 0.45f)));
    // Centred across the slot, whose middle is -0.62 + 0.18 = -0.44; its top at 0.33 stays below
    // the slot's end at 0.38.
    canvas.ball(Vec2(-0.44f, 0.16f), 0.17f, Color::fromHex(0xf2968f));
    // A knob on the right with its pointer.
    const Vec2 knob(0.38f, 0.0f);
    canvas.circle(knob + Vec2(0.03f, -0.04f), 0.36f, Paint::solid(withAlpha(darken(hue, 0.5f), 0.5f)));
    canvas.disc(knob, 0.36f, Color::fromHex(0xf6c177));
    canvas.line(knob, knob + Vec2(-0.16f, 0.2f), 0.07f, Paint::solid(Color::fromHex(0x3a3f58)));
}

} // namespace cb
