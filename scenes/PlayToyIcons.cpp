/*
 * Paints seven toy icons from simple shapes on an IconCanvas. Coordinates run from about -1 to 1
 * with y upwards, and later shapes cover earlier ones, so the order of calls is the depth order.
 * The canvas's own calls take these coordinates directly, while the end points of a hand-made
 * gradient go through canvas.at first. Most colours are shades of the caller's hue; steel, coral
 * and off-white are fixed. The functions keep no state between calls.
 */
#include "scenes/PlayToyIcons.h"

#include <array>

#include "assets/art/Shades.h"
#include "scenes/ToyIconCanvas.h"

namespace cb {

using namespace shades;

namespace {

const Color kSteel = Color::fromHex(0xb8bfc9);
const Color kCoral = Color::fromHex(0xf2968f);
const Color kPlain = Color::fromHex(0xf7f4ee);

// A polished steel sphere: a bright sky above its equator, the dark floor below, one spark.
void chromeBall(IconCanvas& canvas, Vec2 centre, float radius, Color hue) {
    canvas.shadow(centre + Vec2(0.0f, -radius * 0.6f), Vec2(radius * 0.9f, radius * 0.35f));
    canvas.circle(centre, radius, Paint::linear(canvas.at(centre + Vec2(0, radius)), canvas.at(centre - Vec2(0, radius)),
                                                lighten(hue, 0.6f), darken(hue, 0.45f)));
    // The dark horizon is as wide as the ball. Atop blending keeps what is already covered as its
    // mask, so the band adds nothing where the canvas is still empty.
    canvas.ellipse(centre + Vec2(0.0f, -radius * 0.1f), Vec2(radius, radius * 0.18f), 0.0f,
                   Paint::solid(withAlpha(darken(hue, 0.6f), 0.5f)), BlendMode::Atop);
    canvas.gleam(centre + radius * Vec2(-0.35f, 0.4f), radius * Vec2(0.3f, 0.16f), 35.0f, 0.9f);
}

} // namespace

void paintHammerNailsIcon(IconCanvas& canvas, Color hue) {
    // A plank with a nail half driven in, and the hammer raised over it.
    canvas.block(Rect{-0.9f, -0.9f, 1.8f, 0.36f}, 0.06f, lighten(hue, 0.35f));
    // The shaft ends at -0.56, just under the plank's top at -0.54, so no gap shows between them.
    canvas.box(Rect{0.22f, -0.56f, 0.06f, 0.36f}, 0.02f, canvas.lit(Vec2(0.25f, -0.4f), 0.1f, kSteel));
    canvas.ellipse(Vec2(0.25f, -0.2f), Vec2(0.14f, 0.04f), 0.0f, canvas.lit(Vec2(0.25f, -0.2f), 0.14f, kSteel));
    // The handle goes down before the head, which then covers its upper end near the head's
    // centre.
    canvas.line(Vec2(-0.62f, -0.2f), Vec2(0.12f, 0.52f), 0.16f, canvas.lit(Vec2(-0.2f, 0.2f), 0.5f, hue));
    const std::array head = {Vec2(-0.05f, 0.9f), Vec2(0.55f, 0.3f), Vec2(0.38f, 0.13f), Vec2(-0.22f, 0.73f)};
    canvas.polygon(head, canvas.lit(Vec2(0.16f, 0.5f), 0.45f, kSteel));
    // The striking face reuses the head's two lower right corners and continues 0.07 along the
    // same diagonal; move both shapes together.
    const std::array face = {Vec2(0.55f, 0.3f), Vec2(0.62f, 0.23f), Vec2(0.45f, 0.06f), Vec2(0.38f, 0.13f)};
    canvas.polygon(face, Paint::solid(darken(kSteel, 0.3f)));
}

void paintDiamondPressIcon(IconCanvas& canvas, Color hue) {
    const Vec2 tableLeft(-0.38f, 0.5f), tableRight(0.38f, 0.5f);
    const Vec2 girdleLeft(-0.82f, 0.14f), girdleRight(0.82f, 0.14f), girdleMiddle(0.0f, 0.14f), point(0.0f, -0.82f);
    canvas.shadow(Vec2(0.0f, -0.8f), Vec2(0.5f, 0.1f));
    // Middle of the table. Mixing halfway towards it puts the inner crown corners at x = -0.19 and
    // 0.19.
    const Vec2 mid(0.0f, 0.5f);
    // Neighbouring facets repeat the same corner points, here (-0.4, 0.14), so that they join
    // without gaps. A moved corner has to move in every facet that uses it.
    const std::array crownLeft = {girdleLeft, tableLeft, glm::mix(tableLeft, mid, 0.5f), Vec2(-0.4f, 0.14f)};
    const std::array crownMiddle = {Vec2(-0.4f, 0.14f), glm::mix(tableLeft, mid, 0.5f), glm::mix(tableRight, mid, 0.5f),
                                    Vec2(0.4f, 0.14f)};
    const std::array crownRight = {Vec2(0.4f, 0.14f), glm::mix(tableRight, mid, 0.5f), tableRight, girdleRight};
    canvas.polygon(crownLeft, Paint::solid(lighten(hue, 0.45f)));
    canvas.polygon(crownMiddle, Paint::solid(lighten(hue, 0.7f)));
    canvas.polygon(crownRight, Paint::solid(lighten(hue, 0.15f)));
    const std::array pavilionLeft = {girdleLeft, Vec2(-0.4f, 0.14f), point};
    // girdleMiddle lies on the straight edge between its neighbours, so it does not change the
    // outline.
    const std::array pavilionMiddle = {Vec2(-0.4f, 0.14f), girdleMiddle, Vec2(0.4f, 0.14f), point};
    const std::array pavilionRight = {Vec2(0.4f, 0.14f), girdleRight, point};
    // Below the girdle the facets darken from left to right, away from the light.
    canvas.polygon(pavilionLeft, Paint::solid(hue));
    canvas.polygon(pavilionMiddle, Paint::solid(darken(hue, 0.12f)));
    canvas.polygon(pavilionRight, Paint::solid(darken(hue, 0.3f)));
    const std::array spark = {Vec2(-0.45f, 0.42f), Vec2(-0.3f, 0.3f), Vec2(-0.5f, 0.26f)};
    canvas.polygon(spark, Paint::solid(withAlpha(kWhite, 0.8f)));
}

void paintHoleShotIcon(IconCanvas& canvas, Color hue) {
    canvas.ellipse(Vec2(0.0f, -0.2f), Vec2(0.92f, 0.62f), 0.0f, canvas.lit(Vec2(0.0f, -0.2f), 0.9f, hue));
    canvas.ellipse(Vec2(0.28f, -0.12f), Vec2(0.24f, 0.12f), 0.0f, Paint::solid(darken(hue, 0.7f)));
    // The pole's foot at x = 0.34 falls within the hole, which spans 0.04 to 0.52.
    canvas.line(Vec2(0.34f, -0.12f), Vec2(0.34f, 0.78f), 0.05f, Paint::solid(kPlain));
    const std::array flag = {Vec2(0.36f, 0.8f), Vec2(0.8f, 0.64f), Vec2(0.36f, 0.48f)};
    canvas.polygon(flag, Paint::solid(kCoral));
    canvas.shadow(Vec2(-0.42f, -0.5f), Vec2(0.2f, 0.08f));
    canvas.ball(Vec2(-0.44f, -0.36f), 0.17f, kPlain);
}

void paintCupTossIcon(IconCanvas& canvas, Color hue) {
    const std::array cup = {Vec2(-0.55f, 0.1f), Vec2(0.55f, 0.1f), Vec2(0.32f, -0.62f), Vec2(-0.32f, -0.62f)};
    // Painted before the cup, whose base at -0.62 overlaps the top of this stem and hides the
    // joint.
    canvas.line(Vec2(0.0f, -0.6f), Vec2(0.0f, -0.92f), 0.14f, Paint::solid(darken(hue, 0.3f)));
    canvas.polygon(cup, canvas.lit(Vec2(0.0f, -0.2f), 0.6f, hue));
    // The opening has the same half width, 0.55, as the cup's upper edge, so the two outlines meet
    // at the rim.
    canvas.ellipse(Vec2(0.0f, 0.1f), Vec2(0.55f, 0.13f), 0.0f, Paint::solid(darken(hue, 0.35f)));
    // Starts on the cup's front and ends about 0.16 from the ball's centre; the ball has radius
    // 0.2 and is painted last, so it covers the loose end.
    const std::array string = {Vec2(0.3f, -0.2f), Vec2(0.62f, 0.05f), Vec2(0.66f, 0.4f), Vec2(0.42f, 0.6f)};
    canvas.polyline(string, 0.03f, Paint::solid(Color::fromHex(0x7d8299)));
    canvas.ball(Vec2(0.3f, 0.7f), 0.2f, lighten(hue, 0.2f));
}

void paintSilverBallsIcon(IconCanvas& canvas, Color hue) {
    chromeBall(canvas, Vec2(-0.42f, -0.3f), 0.36f, hue);
    chromeBall(canvas, Vec2(0.4f, -0.36f), 0.36f, hue);
    // Last, so that its shadow falls over the lower pair. It all but touches the left ball: the
    // centres are 0.749 apart and the radii add up to 0.74.
    chromeBall(canvas, Vec2(0.0f, 0.32f), 0.38f, hue);
}

void paintWoodBlocksIcon(IconCanvas& canvas, Color hue) {
    canvas.shadow(Vec2(0.0f, -0.8f), Vec2(0.9f, 0.14f));
    canvas.block(Rect{-0.86f, -0.82f, 0.82f, 0.82f}, 0.08f, hue);
    canvas.block(Rect{0.04f, -0.82f, 0.82f, 0.82f}, 0.08f, darken(hue, 0.1f));
    // Stands across the seam of the lower two, its bottom at 0.02 just above their tops at 0.
    canvas.block(Rect{-0.4f, 0.02f, 0.82f, 0.82f}, 0.08f, lighten(hue, 0.15f));
    for (float y : {-0.5f, -0.3f}) canvas.line(Vec2(0.14f, y), Vec2(0.74f, y + 0.06f), 0.02f,
                                               Paint::solid(withAlpha(darken(hue, 0.4f), 0.4f)));
    canvas.line(Vec2(-0.28f, 0.5f), Vec2(0.3f, 0.44f), 0.02f, Paint::solid(withAlpha(darken(hue, 0.4f), 0.4f)));
}

void paintShuffleboardIcon(IconCanvas& canvas, Color hue) {
    // The far end is less than half as wide as the near one, which gives the lane its depth.
    const std::array lane = {Vec2(-0.9f, -0.9f), Vec2(0.9f, -0.9f), Vec2(0.42f, 0.9f), Vec2(-0.42f, 0.9f)};
    canvas.polygon(lane, Paint::linear(canvas.at(Vec2(0.0f, 0.9f)), canvas.at(Vec2(0.0f, -0.9f)), lighten(hue, 0.3f),
                                       darken(hue, 0.12f)));
    const Paint mark = Paint::solid(withAlpha(darken(hue, 0.5f), 0.55f));
    // The marks follow the narrowing lane: its half width is about 0.55 at this height and 0.69 at
    // the next mark, drawn as 0.7.
    canvas.line(Vec2(-0.55f, 0.4f), Vec2(0.55f, 0.4f), 0.035f, mark);
    canvas.line(Vec2(-0.7f, -0.1f), Vec2(0.7f, -0.1f), 0.035f, mark);
    canvas.shadow(Vec2(0.05f, -0.52f), Vec2(0.32f, 0.12f));
    // The puck is two equal ellipses 0.06 apart: the dark one is its side, and the lit one painted
    // over it is the face.
    canvas.ellipse(Vec2(0.0f, -0.5f), Vec2(0.32f, 0.14f), 0.0f, Paint::solid(darken(kCoral, 0.35f)));
    canvas.ellipse(Vec2(0.0f, -0.44f), Vec2(0.32f, 0.14f), 0.0f, canvas.lit(Vec2(0.0f, -0.44f), 0.3f, kCoral));
}

} // namespace cb
