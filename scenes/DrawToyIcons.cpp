/*
 * Paints five toy icons as layers of simple shapes on an IconCanvas, back to front: mostly a soft
 * shadow first, then the body, then grain, marks and highlights. Coordinates are centred on the
 * icon with y pointing up, and most shapes stay within about one unit of the middle. Each painter
 * keeps no state of its own, so it depends only on the canvas and the hue it is given. Because
 * later shapes cover earlier ones, the order of the calls is part of the picture. The local
 * helpers supply wavy lines, grain and sparkles, with positions worked out by formula rather than
 * at random.
 */
#include "scenes/DrawToyIcons.h"

#include <array>
#include <cmath>

#include "assets/art/Shades.h"
#include "scenes/ToyIconCanvas.h"

namespace cb {

using namespace shades;

namespace {

const Color kWood = Color::fromHex(0xa0703f);
const Color kSkin = Color::fromHex(0xf2c4a2);

// A wave across `width` around `centre`: `waves` crests of `height`.
std::vector<Vec2> wave(Vec2 centre, float width, float height, float waves) {
    // The 25 points include both ends, so the line spans the full width. A fractional `waves`
    // decides where it stops: 1.5 ends back at the centre height, while 1.25 ends on a crest.
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24.0f;
        points.push_back(centre + Vec2(width * (t - 0.5f), height * std::sin(t * waves * 6.2831853f)));
    }
    return points;
}

// Scattered specks over a rect, placed by a fixed rule so every run paints the same grain.
void specks(IconCanvas& canvas, Rect rect, int count, float radius, Color color) {
    for (int i = 0; i < count; ++i) {
        // Stepping by an irrational fraction and keeping the remainder spreads points evenly
        // without rows. The first three (u, v) pairs are about (0, 0.2), (0.62, 0.61) and (0.24,
        // 0.03).
        const float u = std::fmod(float(i) * 0.618034f, 1.0f), v = std::fmod(float(i) * 0.41421f + 0.2f, 1.0f);
        // Atop paints only where the canvas already has colour, so specks at a rounded corner or
        // on the rect's edge don't spill onto the transparent background. The surface must
        // therefore be painted before its specks.
        canvas.circle(Vec2(rect.x + rect.width * u, rect.y + rect.height * v), radius, Paint::solid(color), BlendMode::Atop);
    }
}

// A sparkle: a four-pointed star.
void sparkle(IconCanvas& canvas, Vec2 centre, float radius) {
    // The points alternate between tips at the full radius and inner corners at (0.22, 0.22) of
    // it. A larger factor makes a fatter star; at 0.5 the inner corners would lie on the straight
    // lines between tips and leave a plain diamond.
    const float thin = radius * 0.22f;
    const std::array points = {centre + Vec2(0, radius), centre + Vec2(thin, thin), centre + Vec2(radius, 0),
                               centre + Vec2(thin, -thin), centre + Vec2(0, -radius), centre + Vec2(-thin, -thin),
                               centre + Vec2(-radius, 0), centre + Vec2(-thin, thin)};
    canvas.polygon(points, Paint::solid(withAlpha(kWhite, 0.95f)));
}

} // namespace

void paintSandDrawingIcon(IconCanvas& canvas, Color hue) {
    const Rect sand{-0.88f, -0.88f, 1.76f, 1.76f};
    canvas.shadow(Vec2(0.0f), Vec2(0.86f));
    canvas.box(sand, 0.22f, canvas.lit(Vec2(0.0f), 0.9f, hue));
    specks(canvas, sand, 60, 0.018f, withAlpha(darken(hue, 0.4f), 0.5f));
    const std::vector<Vec2> line = wave(Vec2(0.0f, 0.05f), 1.3f, 0.22f, 1.5f);
    canvas.polyline(line, 0.14f, Paint::solid(lighten(hue, 0.4f)));
    std::vector<Vec2> groove = line;
    // The dark groove is narrower than the light line beneath it and nudged up and to the right,
    // so more of the light shows on the lower left and reads as a raised edge catching light.
    for (Vec2& point : groove) point += Vec2(0.012f, 0.012f);
    canvas.polyline(groove, 0.09f, Paint::solid(darken(hue, 0.3f)));
}

void paintGrimeCleaningIcon(IconCanvas& canvas, Color hue) {
    // A grimy enamel panel with one clean, shining swath wiped through it by a foaming sponge.
    const Rect panel{-0.86f, -0.86f, 1.72f, 1.72f};
    canvas.shadow(Vec2(0.0f), Vec2(0.84f));
    canvas.block(panel, 0.16f, hue);
    const Color mud = Color::fromHex(0x6b5136), soot = Color::fromHex(0x3e3326), dust = Color::fromHex(0x8a7048);
    // A coat of mud up to a thin rim of the panel, mottled in three tones placed by a fixed rule.
    canvas.box(Rect{-0.78f, -0.78f, 1.56f, 1.56f}, 0.1f, Paint::solid(withAlpha(mud, 0.96f)));
    const Color tones[] = {soot, dust, mud};
    for (int i = 0; i < 40; ++i) {
        // The same remainder trick as in specks, with another step for v so that the blotches
        // don't line up with the grain. Size cycles between 0.6 and 1.2 times the base, and the
        // angle advances 47 degrees per blotch.
        const float u = std::fmod(float(i) * 0.618034f, 1.0f), v = std::fmod(float(i) * 0.7548777f + 0.1f, 1.0f);
        const Vec2 at(-0.7f + 1.4f * u, -0.7f + 1.4f * v);
        canvas.ellipse(at, Vec2(0.2f, 0.12f) * (0.6f + 0.6f * std::fmod(float(i) * 0.37f, 1.0f)), float(i) * 47.0f,
                       Paint::solid(withAlpha(tones[i % 3], 0.45f)), BlendMode::Atop);
    }
    specks(canvas, panel, 70, 0.025f, withAlpha(soot, 0.8f));
    specks(canvas, Rect{-0.8f, -0.7f, 1.6f, 1.5f}, 40, 0.018f, withAlpha(lighten(dust, 0.3f), 0.7f));
    // The wiped swath, from the upper left down to the sponge, with grime pushed up along its edges.
    std::vector<Vec2> swath;
    for (int i = 0; i <= 16; ++i) {
        const float t = float(i) / 16.0f;
        // Runs from (-0.62, 0.52) to about (0.28, -0.28). The sine term is zero at both ends and
        // lifts the middle by 0.22, bending the path without moving where it starts or stops.
        swath.push_back(Vec2(-0.62f + 0.9f * t, 0.52f - 0.8f * t + 0.22f * std::sin(t * 3.14159f)));
    }
    // The dark stroke goes down first and the clean one, narrower by 0.08, over it. What remains
    // visible of the first is the grime along both edges, so swapping the two would hide the clean
    // swath.
    canvas.polyline(swath, 0.52f, Paint::solid(withAlpha(soot, 0.95f)));
    canvas.polyline(swath, 0.44f, canvas.lit(Vec2(-0.2f, 0.2f), 0.7f, lighten(hue, 0.12f)));
    canvas.gleam(Vec2(-0.36f, 0.42f), Vec2(0.22f, 0.05f), -28.0f, 0.7f);
    sparkle(canvas, Vec2(-0.5f, 0.62f), 0.15f);
    sparkle(canvas, Vec2(-0.05f, 0.3f), 0.1f);
    // The sponge: yellow foam on a green scrub pad, its pores darker, foam bubbles around it.
    const Rect sponge{0.1f, -0.66f, 0.7f, 0.46f};
    canvas.shadow(Vec2(0.47f, -0.46f), Vec2(0.4f, 0.26f));
    canvas.box(Rect{sponge.x, sponge.y, sponge.width, 0.16f}, 0.07f, Paint::solid(Color::fromHex(0x3f8f4a)));
    // The foam starts at y -0.54 while the pad reaches up to -0.5. The 0.04 overlap keeps a gap
    // from opening between their rounded corners.
    const Rect foam{sponge.x, sponge.y + 0.12f, sponge.width, sponge.height - 0.12f};
    canvas.box(foam, 0.1f, canvas.lit(foam.center(), 0.45f, Color::fromHex(0xf5c842)));
    specks(canvas, foam, 14, 0.022f, withAlpha(Color::fromHex(0xc9962a), 0.8f));
    const Vec2 bubbles[] = {{0.02f, -0.2f}, {0.14f, -0.08f}, {-0.08f, -0.34f}, {0.3f, -0.1f}, {-0.02f, -0.5f}};
    // Paired by index with `bubbles`; the loop bound of 5 must match the length of both arrays.
    const float sizes[] = {0.11f, 0.08f, 0.07f, 0.06f, 0.05f};
    for (int i = 0; i < 5; ++i) {
        canvas.circle(bubbles[i], sizes[i], Paint::solid(withAlpha(kWhite, 0.92f)));
        canvas.ring(bubbles[i], sizes[i], 0.015f, Paint::solid(withAlpha(Color::fromHex(0x9fc4d6), 0.8f)));
    }
}

void paintChalkboardIcon(IconCanvas& canvas, Color hue) {
    canvas.shadow(Vec2(0.0f), Vec2(0.92f, 0.72f));
    canvas.block(Rect{-0.92f, -0.72f, 1.84f, 1.44f}, 0.1f, kWood);
    canvas.box(Rect{-0.78f, -0.58f, 1.56f, 1.16f}, 0.04f, canvas.lit(Vec2(0.0f), 0.8f, hue));
    const Paint chalk = Paint::solid(withAlpha(Color::fromHex(0xf4f1e8), 0.92f));
    // One and a quarter waves leave the chalk line ending on a crest, at y 0.26, as if the hand
    // had just lifted.
    canvas.polyline(wave(Vec2(-0.05f, 0.08f), 1.1f, 0.18f, 1.25f), 0.07f, chalk);
    canvas.line(Vec2(0.3f, -0.4f), Vec2(0.56f, -0.4f), 0.08f, chalk);
}

void paintPencilSketchIcon(IconCanvas& canvas, Color hue) {
    // The pencil lies from the lower left (its point) to the upper right (its eraser).
    const Vec2 point(-0.72f, -0.72f), along = glm::normalize(Vec2(1.0f, 1.0f)), side(-along.y, along.x);
    const float half = 0.17f;
    // Maps pencil coordinates to icon coordinates: `distance` from the point along the shaft,
    // `across` towards the upper left. The far end, at(1.98, 0), comes out near (0.68, 0.68).
    // Neighbouring sections share the same distances, so changing one boundary means changing it
    // in both.
    auto at = [&](float distance, float across) { return point + along * distance + side * across; };
    const std::array wood = {point, at(0.42f, half), at(0.42f, -half)};
    canvas.polygon(wood, Paint::solid(Color::fromHex(0xf0c896)));
    // The wooden cone is 0.17 wide on each side at distance 0.42, so at 0.14 it is a third of
    // that. The factor 0.33 therefore keeps the lead's edges on the cone's edges.
    const std::array lead = {point, at(0.14f, half * 0.33f), at(0.14f, -half * 0.33f)};
    canvas.polygon(lead, Paint::solid(Color::fromHex(0x3a3f58)));
    const std::array body = {at(0.42f, half), at(1.6f, half), at(1.6f, -half), at(0.42f, -half)};
    // The gradient runs across the shaft, lighter on the upper left and darker on the lower right,
    // which makes the flat shape look round. Its ends go through canvas.at, unlike the polygon's
    // points, which are passed as they are.
    canvas.polygon(body, Paint::linear(canvas.at(at(1.0f, half)), canvas.at(at(1.0f, -half)), lighten(hue, 0.3f),
                                       darken(hue, 0.25f)));
    canvas.line(at(0.5f, 0.0f), at(1.55f, 0.0f), 0.03f, Paint::solid(withAlpha(darken(hue, 0.4f), 0.5f)));
    const std::array ferrule = {at(1.6f, half), at(1.76f, half), at(1.76f, -half), at(1.6f, -half)};
    canvas.polygon(ferrule, Paint::solid(Color::fromHex(0xc3c9d3)));
    const std::array eraser = {at(1.76f, half), at(1.98f, half), at(1.98f, -half), at(1.76f, -half)};
    canvas.polygon(eraser, Paint::solid(Color::fromHex(0xf29bb0)));
}

void paintNailPaintingIcon(IconCanvas& canvas, Color hue) {
    // A fingertip seen from above, its nail freshly painted.
    canvas.shadow(Vec2(0.0f, -0.1f), Vec2(0.5f, 0.9f));
    // The corner radius is half the width, so the fingertip is a full half circle. The nail boxes
    // below use the same rule.
    canvas.box(Rect{-0.46f, -1.1f, 0.92f, 1.9f}, 0.46f, canvas.lit(Vec2(0.0f), 0.8f, kSkin));
    canvas.box(Rect{-0.3f, -0.05f, 0.6f, 0.74f}, 0.3f, Paint::solid(darken(kSkin, 0.15f)));
    // Smaller than the darker nail bed beneath it, leaving a rim of 0.04 at the sides, 0.05 at the
    // base and 0.03 at the tip.
    canvas.box(Rect{-0.26f, -0.0f, 0.52f, 0.66f}, 0.26f, canvas.lit(Vec2(0.0f, 0.33f), 0.4f, hue));
    canvas.gleam(Vec2(-0.1f, 0.4f), Vec2(0.05f, 0.17f), 0.0f, 0.7f);
    canvas.ball(Vec2(0.64f, 0.62f), 0.1f, hue);
    canvas.ball(Vec2(0.72f, 0.3f), 0.06f, hue);
}

} // namespace cb
