/*
 * Paints toy icons as flat layers on a canvas whose y axis points up and whose shapes lie roughly
 * between -1 and 1. Later calls cover earlier ones, so the order of the calls is the depth order:
 * shadows and stems go under the bodies, hubs and highlights over them. Solid edges mostly come
 * from a dark shape with a slightly smaller lit one on top. Main colours are shades of the given
 * hue, while steel, leaf and stick keep fixed colours.
 */
#include "scenes/SpinToyIcons.h"

#include <array>

#include "assets/art/Shades.h"
#include "scenes/ToyIconCanvas.h"

namespace cb {

using namespace shades;

namespace {

const Color kSteel = Color::fromHex(0xc3c9d3);
const Color kLeaf = Color::fromHex(0x6cb54a);

// A gear of `hue` with its axle, lit from the upper left.
void gear(IconCanvas& canvas, Vec2 centre, float radius, int teeth, float degrees, Color hue) {
    const std::vector<Vec2> outline = gearOutline(centre, radius, radius * 0.2f, teeth, degrees);
    canvas.polygon(outline, Paint::solid(darken(hue, 0.3f)));
    // The face is 6% smaller and shifted to the upper left, so the dark shape beneath shows as a
    // rim that is thicker at the lower right.
    const std::vector<Vec2> face = gearOutline(centre + Vec2(-0.01f, 0.01f), radius * 0.94f, radius * 0.18f, teeth, degrees);
    canvas.polygon(face, canvas.lit(centre, radius, hue));
    canvas.ring(centre, radius * 0.52f, radius * 0.08f, Paint::solid(withAlpha(darken(hue, 0.3f), 0.5f)));
    canvas.disc(centre, radius * 0.2f, kSteel);
}

} // namespace

void paintFlowerIcon(IconCanvas& canvas, Color hue) {
    const std::array stem = {Vec2(0.0f, 0.0f), Vec2(0.05f, -0.5f), Vec2(-0.02f, -0.92f)};
    // The stem starts at y 0, inside the ball painted last (-0.04 to 0.4), so no gap shows below
    // the head.
    canvas.polyline(stem, 0.1f, Paint::solid(darken(kLeaf, 0.1f)));
    canvas.ellipse(Vec2(0.2f, -0.62f), Vec2(0.22f, 0.09f), 30.0f, canvas.lit(Vec2(0.2f, -0.62f), 0.2f, kLeaf));
    const Vec2 head(0.0f, 0.18f);
    canvas.shadow(head, Vec2(0.66f));
    for (int i = 0; i < 12; ++i) {
        const float degrees = 30.0f * float(i) + 8.0f;
        // A polygon of one corner serves as a polar coordinate: the point 0.42 from the head at
        // this angle, for example 98 degrees for i = 3.
        const Vec2 tip = regularPolygon(head, 0.42f, 1, degrees).front();
        // Edge and face are painted petal by petal, so where neighbours overlap the later petal's
        // dark edge separates them.
        canvas.ellipse(tip, Vec2(0.3f, 0.12f), degrees, Paint::solid(darken(lighten(hue, 0.6f), 0.08f)));
        canvas.ellipse(tip, Vec2(0.27f, 0.095f), degrees, canvas.lit(tip, 0.3f, lighten(hue, 0.82f)));
    }
    canvas.ball(head, 0.22f, hue);
}

void paintFidgetSpinnerIcon(IconCanvas& canvas, Color hue) {
    const Vec2 centre(0.0f, -0.04f);
    const std::vector<Vec2> lobes = regularPolygon(centre, 0.5f, 3, 90.0f);
    // The dark arms are finished before the lit ones start; in a single loop a later dark arm
    // would cut across the lit arms at the centre. Widths 0.42 and 0.36 leave an edge of 0.03 on
    // both sides.
    for (Vec2 lobe : lobes) canvas.line(centre, lobe, 0.42f, Paint::solid(darken(hue, 0.25f)));
    for (Vec2 lobe : lobes) canvas.line(centre, lobe, 0.36f, canvas.lit(centre, 0.8f, hue));
    // One loop is enough here: the lobes' centres are about 0.87 apart and their circles reach
    // only 0.3, so they never overlap.
    for (Vec2 lobe : lobes) {
        canvas.circle(lobe, 0.3f, Paint::solid(darken(hue, 0.25f)));
        canvas.circle(lobe, 0.27f, canvas.lit(lobe, 0.3f, hue));
        canvas.disc(lobe, 0.15f, kSteel);
    }
    canvas.disc(centre, 0.2f, kSteel);
    canvas.disc(centre, 0.1f, lighten(hue, 0.3f));
}

void paintCrankGearsIcon(IconCanvas& canvas, Color hue) {
    // Both shadows come first, or the small gear's shadow would darken the large gear's face.
    canvas.shadow(Vec2(-0.2f, 0.1f), Vec2(0.62f));
    canvas.shadow(Vec2(0.44f, -0.46f), Vec2(0.4f));
    gear(canvas, Vec2(-0.22f, 0.16f), 0.62f, 12, 0.0f, hue);
    // The centres are 0.92 apart and the radii add up to 1.02, so the rims overlap by 0.1 and look
    // meshed. Teeth are spaced about equally, 0.32 and 0.31 along the rims; keep radius and tooth
    // count in proportion when changing either.
    gear(canvas, Vec2(0.46f, -0.46f), 0.4f, 8, 10.0f, darken(hue, 0.12f));
}

void paintSwipeSpinIcon(IconCanvas& canvas, Color hue) {
    const Vec2 hub(0.0f, 0.18f);
    canvas.line(hub, Vec2(0.02f, -0.92f), 0.09f, Paint::solid(Color::fromHex(0xb07a4a)));
    const std::vector<Vec2> corners = regularPolygon(hub, 0.8f, 4, 45.0f);
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each blade runs from the hub to a corner and folds back along the next side.
        const Vec2 corner = corners[i];
        // The fold is the middle of the side to the next corner, and the modulo joins the last
        // corner to the first.
        const Vec2 fold = glm::mix(corner, corners[(i + 1) % corners.size()], 0.5f);
        const std::array blade = {hub, corner, glm::mix(hub, fold, 0.9f)};
        canvas.polygon(blade, canvas.lit(hub, 0.7f, i % 2 == 0 ? hue : lighten(hue, 0.5f)));
        // A thin sliver along the edge from hub to corner, its third point pushed only 12% of the
        // way towards the fold.
        const std::array foldShade = {hub, corner, glm::mix(hub, corner, 0.5f) + (fold - corner) * 0.12f};
        canvas.polygon(foldShade, Paint::solid(withAlpha(darken(hue, 0.4f), 0.35f)));
    }
    canvas.disc(hub, 0.09f, kSteel);
}

void paintNutBoltIcon(IconCanvas& canvas, Color hue) {
    const Vec2 centre(0.0f, 0.0f);
    canvas.shadow(centre, Vec2(0.78f));
    canvas.polygon(regularPolygon(centre, 0.84f, 6, 0.0f), Paint::solid(darken(hue, 0.35f)));
    canvas.polygon(regularPolygon(centre + Vec2(-0.01f, 0.01f), 0.78f, 6, 0.0f), canvas.lit(centre, 0.8f, hue));
    // The next circle covers all but the outer 0.06 of this one, which remains as a pale bevel.
    canvas.circle(centre, 0.58f, Paint::solid(withAlpha(lighten(hue, 0.4f), 0.5f)));
    canvas.circle(centre, 0.52f, canvas.lit(centre, 0.5f, hue));
    // The threaded hole, shaded on its upper-left wall.
    canvas.circle(centre, 0.34f, Paint::linear(canvas.at(Vec2(-0.25f, 0.25f)), canvas.at(Vec2(0.25f, -0.25f)),
                                               darken(hue, 0.6f), darken(hue, 0.2f)));
    for (float radius : {0.27f, 0.2f}) canvas.ring(centre, radius, 0.025f, Paint::solid(withAlpha(darken(hue, 0.7f), 0.6f)));
    canvas.gleam(Vec2(-0.3f, 0.42f), Vec2(0.22f, 0.06f), 20.0f, 0.45f);
}

} // namespace cb
