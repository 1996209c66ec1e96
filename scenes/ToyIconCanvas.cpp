/*
 * Turns drawing calls in unit coordinates into pixel calls on an ImagePainter. Positions go
 * through at(), which scales and shifts, while lengths go through size() or half_, which only
 * scale. The lit shapes stack several such calls, base first and shine last. A Paint is handed on
 * unchanged, so a gradient must already be in pixels, as lit() makes it.
 */
#include "scenes/ToyIconCanvas.h"

#include <cmath>

#include "assets/art/Shades.h"

namespace cb {

using namespace shades;

namespace {

constexpr float kEdge = 1.2f; // anti-aliased edge, pixels
constexpr float kDegrees = 3.14159265f / 180.0f;

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
}

} // namespace

// Half the width is the scale for both axes, so the painter has to be square for y to reach its
// edges.
IconCanvas::IconCanvas(ImagePainter& painter) : painter_(painter), half_(float(painter.width()) * 0.5f) {}

// On a 192 pixel canvas half_ is 96, so (0, 0) lands on (96, 96) and (0.5, -1) on (144, 0).
Vec2 IconCanvas::at(Vec2 unit) const { return Vec2(half_) + unit * half_; }

float IconCanvas::size(float unit) const { return unit * half_; }

Paint IconCanvas::lit(Vec2 centre, float reach, Color base) const {
    return Paint::linear(at(centre + reach * Vec2(-0.7f, 0.7f)), at(centre + reach * Vec2(0.7f, -0.7f)),
                         lighten(base, 0.30f), darken(base, 0.22f));
}

void IconCanvas::circle(Vec2 centre, float radius, const Paint& paint, BlendMode mode) {
    painter_.circle(at(centre), size(radius), paint, kEdge, mode);
}

void IconCanvas::ellipse(Vec2 centre, Vec2 radii, float degrees, const Paint& paint, BlendMode mode) {
    painter_.ellipse(at(centre), radii * half_, degrees, paint, kEdge, mode);
}

void IconCanvas::ring(Vec2 centre, float radius, float thickness, const Paint& paint) {
    painter_.ring(at(centre), size(radius), size(thickness), paint, kEdge);
}

void IconCanvas::box(Rect rect, float corner, const Paint& paint, BlendMode mode) {
    // Only the corner is a position; putting width and height through at() would add the canvas
    // centre to them.
    const Vec2 lo = at(Vec2(rect.x, rect.y));
    painter_.roundedRect(Rect{lo.x, lo.y, size(rect.width), size(rect.height)}, size(corner), paint, kEdge, mode);
}

void IconCanvas::polygon(std::span<const Vec2> points, const Paint& paint, BlendMode mode) {
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    for (Vec2 point : points) pixels.push_back(at(point));
    painter_.polygon(pixels, paint, kEdge, mode);
}

void IconCanvas::line(Vec2 from, Vec2 to, float width, const Paint& paint) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // Two equal points have no direction to divide by, so they leave just the round dot of the end
    // caps.
    if (length > 0.0f) {
        // The stroke's normal, scaled to half its width: from (0, 0) to (0.5, 0) with width 0.2 it
        // is (0, 0.1).
        const Vec2 side = Vec2(-along.y, along.x) * (width * 0.5f / length);
        const Vec2 quad[] = {from + side, to + side, to - side, from - side};
        polygon(quad, paint);
    }
    // The caps overlap the quad, and in a polyline each other, so a translucent paint shows denser
    // there.
    circle(from, width * 0.5f, paint);
    circle(to, width * 0.5f, paint);
}

void IconCanvas::polyline(std::span<const Vec2> points, float width, const Paint& paint) {
    for (size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i], width, paint);
}

void IconCanvas::shadow(Vec2 centre, Vec2 radii) {
    painter_.ellipse(at(centre + Vec2(0.04f, -0.05f)), radii * half_, 0.0f, Paint::solid(withAlpha(kBlack, 0.22f)),
                     size(0.12f));
}

void IconCanvas::ball(Vec2 centre, float radius, Color base) {
    const Vec2 c = at(centre);
    const float r = size(radius);
    // The bright centre sits up and to the left, and the gradient reaches 1.45 radii to span the
    // far side from there.
    painter_.circle(c, r, Paint::radial(c + r * Vec2(-0.3f, 0.35f), r * 1.45f, lighten(base, 0.45f), darken(base, 0.30f)),
                    kEdge);
    // Atop keeps the shine within pixels already painted, and its soft edge stays at least one
    // pixel wide on tiny balls.
    painter_.ellipse(c + r * Vec2(-0.32f, 0.40f), r * Vec2(0.34f, 0.19f), 40.0f, Paint::solid(withAlpha(kWhite, 0.7f)),
                     std::max(1.0f, r * 0.14f), BlendMode::Atop);
}

void IconCanvas::disc(Vec2 centre, float radius, Color base) {
    circle(centre, radius, Paint::solid(darken(base, 0.25f)));
    // The face is smaller and nudged up-left, so the dark disc beneath shows as a rim that is
    // thicker at the lower right.
    circle(centre + Vec2(-0.01f, 0.015f), radius * 0.86f, lit(centre, radius, base));
}

void IconCanvas::block(Rect rect, float corner, Color base) {
    box(rect, corner, lit(rect.center(), std::max(rect.width, rect.height) * 0.6f, base));
    // The gleam covers the band from 62% to 92% of the block's height, since y points up.
    const Rect top{rect.x + rect.width * 0.1f, rect.y + rect.height * 0.62f, rect.width * 0.8f, rect.height * 0.3f};
    box(top, corner * 0.8f, Paint::solid(withAlpha(kWhite, 0.16f)), BlendMode::Atop);
}

void IconCanvas::gleam(Vec2 centre, Vec2 radii, float degrees, float opacity) {
    painter_.ellipse(at(centre), radii * half_, degrees, Paint::solid(withAlpha(kWhite, opacity)), size(0.04f),
                     BlendMode::Atop);
}

std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float degrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(onCircle(centre, radius, degrees + 360.0f * float(i) / float(sides)));
    return corners;
}

std::vector<Vec2> gearOutline(Vec2 centre, float radius, float depth, int teeth, float degrees) {
    std::vector<Vec2> outline;
    const float pitch = 360.0f / float(teeth);
    for (int i = 0; i < teeth; ++i) {
        // Four points per tooth: with 8 teeth the pitch is 45 degrees, so the first tooth rises
        // from 0 to 6.75, is flat to 20.25 and is down again at 27; the gap lasts until 45.
        const float start = degrees + pitch * float(i);
        outline.push_back(onCircle(centre, radius - depth, start));
        outline.push_back(onCircle(centre, radius, start + pitch * 0.15f));
        outline.push_back(onCircle(centre, radius, start + pitch * 0.45f));
        outline.push_back(onCircle(centre, radius - depth, start + pitch * 0.6f));
    }
    return outline;
}

} // namespace cb
