#pragma once
// The drawing surface of the toy icons: an ImagePainter seen through unit coordinates, -1..1
// across the square canvas with y up, plus the few lit shapes every icon is made of. Light
// falls from the upper left, as everywhere in the game's art.
#include <span>
#include <vector>

#include "assets/art/ImagePainter.h"

namespace cb {

class IconCanvas {
public:
    explicit IconCanvas(ImagePainter& painter);

    // Pixels of a unit point and of a unit length.
    Vec2 at(Vec2 unit) const;
    float size(float unit) const;

    // `base` lighter towards the upper left of the circle (centre, reach), deeper at its lower right.
    Paint lit(Vec2 centre, float reach, Color base) const;

    void circle(Vec2 centre, float radius, const Paint& paint, BlendMode mode = BlendMode::Over);
    void ellipse(Vec2 centre, Vec2 radii, float degrees, const Paint& paint, BlendMode mode = BlendMode::Over);
    void ring(Vec2 centre, float radius, float thickness, const Paint& paint);
    // `rect` is x, y (lower-left corner), width, height in units.
    void box(Rect rect, float corner, const Paint& paint, BlendMode mode = BlendMode::Over);
    void polygon(std::span<const Vec2> points, const Paint& paint, BlendMode mode = BlendMode::Over);
    // A stroke of `width` with round ends.
    void line(Vec2 from, Vec2 to, float width, const Paint& paint);
    // Round-jointed strokes through `points`.
    void polyline(std::span<const Vec2> points, float width, const Paint& paint);

    // The soft shadow a piece of `radii` casts on the surface under it, a little down-right.
    void shadow(Vec2 centre, Vec2 radii);
    // A glossy sphere of `base` with its shine (balls, peas, bubbles, buttons).
    void ball(Vec2 centre, float radius, Color base);
    // A shaded disc of `base` with a rim, flat on top (pucks, buttons, tiles seen from above).
    void disc(Vec2 centre, float radius, Color base);
    // A rounded block of `base` lit from the upper left, with a soft top gleam.
    void block(Rect rect, float corner, Color base);
    // A pale streak of shine inside what is already painted.
    void gleam(Vec2 centre, Vec2 radii, float degrees, float opacity = 0.6f);

private:
    ImagePainter& painter_;
    float half_;
};

// The corners of a regular polygon around `centre`, the first at `degrees` from the x axis.
std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float degrees);
// The outline of a gear: `teeth` flat-topped teeth reaching `radius`, `depth` deep.
std::vector<Vec2> gearOutline(Vec2 centre, float radius, float depth, int teeth, float degrees);

} // namespace cb
