#pragma once
// Flat one-colour icons for the shell's buttons, drawn from round-capped strokes and filled
// shapes into a square coverage mask. Coordinates are icon units, (0, 0) at the bottom-left
// corner and (1, 1) at the top-right, so an icon is described once for any pixel size.
// The sprite is white; the user-interface image's colour tints it.
//
// Shapes are added to the mask, or cut out of it while erasing is on (holes, gaps around a
// slash). Edges are anti-aliased over about one pixel. One painter per thread at a time.
#include <span>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/resources/Image.h"

class IconPainter {
public:
    explicit IconPainter(int sizePixels);

    // Later shapes cut away instead of adding.
    void setErasing(bool erasing) { erasing_ = erasing; }

    void circle(cb::Vec2 centre, float radius);
    void ellipse(cb::Vec2 centre, cb::Vec2 radii, float degrees);
    void line(cb::Vec2 from, cb::Vec2 to, float width);
    // Counter-clockwise from `fromDegrees` to `toDegrees` (0 = +x), round caps.
    void arc(cb::Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    // A convex outline, either winding.
    void polygon(std::span<const cb::Vec2> points);
    void roundedRect(cb::Vec2 min, cb::Vec2 max, float cornerRadius);

    cb::Sprite toSprite(const std::string& name) const;

private:
    // Runs `distance` (signed, in icon units, negative inside) over the pixels near [lo, hi].
    template <class Distance> void paint(cb::Vec2 lo, cb::Vec2 hi, Distance distance);

    int size_;
    std::vector<float> coverage_; // row 0 at the bottom
    bool erasing_ = false;
};
