#pragma once
// Closed 2D outlines (x right, y up; the last point joins the first) for extrusions and
// caps: a few ready shapes, clean-up and triangulation of simple polygons, concave ones too.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class Outline {
public:
    // Enclosed area, positive for a counter-clockwise outline, negative for a clockwise one.
    static float signedArea(std::span<const Vec2> points);

    // The outline without repeated points (a closing copy of the first point included) and
    // without points lying on the line through their neighbours, counter-clockwise.
    static std::vector<Vec2> cleaned(std::span<const Vec2> points);

    // True when no two edges meet except neighbours at their shared corner.
    static bool isSimple(std::span<const Vec2> points);

    // Triangles (indices into `points`, each counter-clockwise) covering a simple polygon of
    // either winding, by ear clipping. Empty when no triangulation exists: fewer than three
    // corners, no area, or edges that cross or touch (repeated points too: clean them first).
    static std::vector<uint32_t> triangulate(std::span<const Vec2> points);

    // Ready shapes, counter-clockwise, centred on the origin.
    static std::vector<Vec2> circle(float radius = 0.5f, int segments = 32);
    static std::vector<Vec2> star(int points = 5, float innerRadius = 0.22f, float outerRadius = 0.5f);
    static std::vector<Vec2> heart(float width = 1.0f, int segments = 48);
    static std::vector<Vec2> roundedRect(Vec2 size = Vec2(1.0f), float radius = 0.15f, int cornerSegments = 6);
    // Teeth with flat tips and roots and sloped flanks; point k lies at an angle that grows
    // with k, so the outline is star-shaped around the origin.
    static std::vector<Vec2> gear(int teeth = 12, float rootRadius = 0.4f, float tipRadius = 0.5f);
};

} // namespace cb
