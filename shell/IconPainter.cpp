/*
 * Rasterises simple shapes into a coverage mask and turns the mask into a white sprite with
 * coverage as alpha. Each shape method supplies a bounding box and a signed distance function to
 * paint, which updates the mask at once. Calls therefore act in order: erasing cuts only what was
 * drawn before it, and toSprite captures the mask as it stands.
 */
#include "shell/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using cb::Vec2;

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A segment of zero length falls back to the distance from a, so a line with equal ends draws
    // a round dot.
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float radians = degrees * cb::kDegToRad;
    return centre + radius * Vec2(std::cos(radians), std::sin(radians));
}

// Degrees of `p` around `centre`, counted from `fromDegrees` into [0, 360).
float sweepTo(Vec2 p, Vec2 centre, float fromDegrees) {
    const Vec2 d = p - centre;
    const float degrees = std::atan2(d.y, d.x) * cb::kRadToDeg - fromDegrees;
    // Taking off whole turns with floor also handles negatives: -135 becomes -135 + 360 = 225.
    return degrees - 360.0f * std::floor(degrees / 360.0f);
}

} // namespace

IconPainter::IconPainter(int sizePixels)
    : size_(std::max(sizePixels, 8)), coverage_(size_t(size_) * size_t(size_), 0.0f) {}

template <class Distance> void IconPainter::paint(Vec2 lo, Vec2 hi, Distance distance) {
    const float pixels = float(size_);
    // Two pixels of margin leave room for the soft edge, and clamping to the mask clips shapes
    // that reach outside the icon.
    const int x0 = std::max(0, int(std::floor(lo.x * pixels)) - 2);
    const int y0 = std::max(0, int(std::floor(lo.y * pixels)) - 2);
    const int x1 = std::min(size_ - 1, int(std::ceil(hi.x * pixels)) + 2);
    const int y1 = std::min(size_ - 1, int(std::ceil(hi.y * pixels)) + 2);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p((float(x) + 0.5f) / pixels, (float(y) + 0.5f) / pixels);
            // Distance in pixels becomes coverage: an edge through the pixel's centre gives 0.5,
            // half a pixel inside gives 1, half a pixel outside gives 0.
            const float shape = std::clamp(0.5f - distance(p) * pixels, 0.0f, 1.0f);
            float& c = coverage_[size_t(y) * size_t(size_) + size_t(x)];
            // Taking the maximum keeps overlapping shapes from adding up past 1. Erasing scales
            // what is there, so a half-covered cut leaves 0.5 of a full pixel.
            c = erasing_ ? c * (1.0f - shape) : std::max(c, shape);
        }
    }
}

void IconPainter::circle(Vec2 centre, float radius) {
    paint(centre - radius, centre + radius, [=](Vec2 p) { return glm::length(p - centre) - radius; });
}

void IconPainter::ellipse(Vec2 centre, Vec2 radii, float degrees) {
    const float c = std::cos(-degrees * cb::kDegToRad), s = std::sin(-degrees * cb::kDegToRad);
    const float reach = std::max(radii.x, radii.y);
    const float smaller = std::min(radii.x, radii.y);
    paint(centre - reach, centre + reach, [=](Vec2 p) {
        const Vec2 d = p - centre;
        const Vec2 local(c * d.x - s * d.y, s * d.x + c * d.y);
        // An approximation, exact along the short axis only. With radii 0.4 and 0.2, a point 0.01
        // past the long end measures 0.005, so that edge is softer. Both radii must be above zero.
        return (glm::length(local / radii) - 1.0f) * smaller;
    });
}

void IconPainter::line(Vec2 from, Vec2 to, float width) {
    const float half = width * 0.5f;
    paint(glm::min(from, to) - half, glm::max(from, to) + half,
          [=](Vec2 p) { return segmentDistance(p, from, to) - half; });
}

void IconPainter::arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    const float half = width * 0.5f;
    const float sweep = toDegrees - fromDegrees;
    const Vec2 start = onCircle(centre, radius, fromDegrees), end = onCircle(centre, radius, toDegrees);
    paint(centre - (radius + half), centre + (radius + half), [=](Vec2 p) {
        // Points within the sweep measure to the ring, others to the nearer end cap. toDegrees
        // must not be below fromDegrees: an arc across 0 is written as 300 to 420, and a sweep of
        // 360 or more closes the ring.
        if (sweepTo(p, centre, fromDegrees) <= sweep) return std::abs(glm::length(p - centre) - radius) - half;
        return std::min(glm::length(p - start), glm::length(p - end)) - half;
    });
}

void IconPainter::polygon(std::span<const Vec2> points) {
    if (points.size() < 3) return;
    float area = 0.0f;
    Vec2 lo = points[0], hi = points[0];
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
        lo = glm::min(lo, a);
        hi = glm::max(hi, a);
    }
    // The sign of the summed cross products gives the winding, so the normals point outward for
    // either order.
    const float outward = area > 0 ? 1.0f : -1.0f; // counter-clockwise outlines have outward normals on the right
    const std::vector<Vec2> outline(points.begin(), points.end());
    paint(lo, hi, [outline, outward](Vec2 p) {
        float distance = -1e9f;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const Vec2 edge = glm::normalize(b - a);
            const Vec2 normal = outward * Vec2(edge.y, -edge.x);
            // The largest distance over all edge lines is negative only where the point is inside
            // every one, which is why the outline must be convex. Neighbouring points must differ,
            // or the edge cannot be normalised.
            distance = std::max(distance, glm::dot(p - a, normal));
        }
        return distance;
    });
}

void IconPainter::roundedRect(Vec2 min, Vec2 max, float cornerRadius) {
    const Vec2 centre = (min + max) * 0.5f;
    // Limited to half the shorter side: a 0.8 by 0.4 box asked for radius 0.3 gets 0.2 and becomes
    // a pill.
    const float radius = std::min(cornerRadius, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const Vec2 inner = (max - min) * 0.5f - radius;
    paint(min, max, [=](Vec2 p) {
        const Vec2 q = glm::abs(p - centre) - inner;
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

cb::Sprite IconPainter::toSprite(const std::string& name) const {
    auto image = std::make_shared<cb::Image>(size_, size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            image->setPixel(x, y, cb::Color(1, 1, 1, coverage_[size_t(y) * size_t(size_) + size_t(x)]));
    cb::Sprite sprite;
    sprite.name = name;
    sprite.image = std::move(image);
    // Makes the sprite one unit wide at any pixel size.
    sprite.pixelsPerUnit = float(size_);
    return sprite;
}
