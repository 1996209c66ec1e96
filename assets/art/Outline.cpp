/*
 * Turns closed rings of 2D points into triangles, and generates such rings from formulas. Which
 * side a point lies on is decided throughout by the sign of one cross product, worked in double
 * from the float points. Triangulation rejects rings with no area or with meeting edges, then cuts
 * corners off a list of indices while the points stay untouched. Cleaning is a separate step to
 * run first when points may repeat; the rounded rectangle runs it on its own result. Nothing is
 * kept between calls.
 */
#include "assets/art/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cb {

namespace {

constexpr double kPi = std::numbers::pi;

// Twice the signed area of triangle o, a, b: positive when b lies to the left of the direction
// from o to a, zero when the three are in line. For (0,0), (1,0), (0,1) it is 1.
double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// Inclusive test against a counter-clockwise triangle: a point on an edge blocks an ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

// A corner can be cut when it turns left and no other ring point lies in its triangle. The ring
// must run counter-clockwise, or the convex corners fail the first test.
bool isEar(std::span<const Vec2> points, const std::vector<uint32_t>& ring, size_t at) {
    const size_t m = ring.size();
    const Vec2 a = points[ring[(at + m - 1) % m]], b = points[ring[at]], c = points[ring[(at + 1) % m]];
    if (cross(a, b, c) <= 0.0) return false;
    for (uint32_t index : ring) {
        const Vec2 p = points[index];
        // The triangle's own corners would pass the inclusive test and block every ear. Comparing
        // positions rather than indices also skips another ring entry at the same spot.
        if (p == a || p == b || p == c) continue;
        if (insideTriangle(p, a, b, c)) return false;
    }
    return true;
}

// A corner whose neighbours are in line with it adds no area and may be dropped when no
// ear is left.
bool dropFlatCorner(std::span<const Vec2> points, std::vector<uint32_t>& ring) {
    const size_t m = ring.size();
    for (size_t i = 0; i < m; ++i) {
        if (cross(points[ring[(i + m - 1) % m]], points[ring[i]], points[ring[(i + 1) % m]]) == 0.0) {
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            return true;
        }
    }
    return false;
}

float extent(std::span<const Vec2> points) {
    Vec2 lo(0.0f), hi(0.0f);
    if (!points.empty()) lo = hi = points.front();
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return std::max(hi.x - lo.x, hi.y - lo.y);
}

// Only a bounding box test, so it answers correctly just for a p already known to be in line with
// a and b.
bool onSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

// Dividing out both edge lengths leaves the sine of the turn, so the limit does not depend on the
// outline's scale. A path that doubles straight back also counts as in line, which removes spikes
// of no width.
bool inLine(Vec2 before, Vec2 p, Vec2 after) {
    const Vec2 d0 = p - before, d1 = after - p;
    const double sine = cross(Vec2(0.0f), d0, d1);
    return std::abs(sine) <= 1e-6 * double(glm::length(d0)) * double(glm::length(d1));
}

} // namespace

float Outline::signedArea(std::span<const Vec2> points) {
    double twice = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return float(twice * 0.5);
}

std::vector<Vec2> Outline::cleaned(std::span<const Vec2> points) {
    const float tolerance = extent(points) * 1e-6f;
    std::vector<Vec2> out;
    for (const Vec2& p : points)
        if (out.empty() || glm::length(p - out.back()) > tolerance) out.push_back(p);
    while (out.size() > 1 && glm::length(out.front() - out.back()) <= tolerance) out.pop_back();

    // Removing a point gives its neighbours a new neighbour and can put them in line too, so
    // passes repeat until one removes nothing. The point that slides into slot i is skipped by ++i
    // and waits for the next pass.
    for (bool removed = true; removed && out.size() >= 3;) {
        removed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            const size_t m = out.size();
            if (inLine(out[(i + m - 1) % m], out[i], out[(i + 1) % m])) {
                out.erase(out.begin() + std::ptrdiff_t(i));
                removed = true;
            }
        }
    }
    if (signedArea(out) < 0.0f) std::reverse(out.begin(), out.end());
    return out;
}

bool Outline::isSimple(std::span<const Vec2> points) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner, which segmentsMeet would report as a touch. The
            // last edge ends at point 0, so it is a neighbour of edge 0.
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (!neighbours && segmentsMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return false;
        }
    }
    return true;
}

std::vector<uint32_t> Outline::triangulate(std::span<const Vec2> points) {
    if (points.size() < 3 || signedArea(points) == 0.0f || !isSimple(points)) return {};
    std::vector<uint32_t> ring(points.size());
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    // Reversing the indices instead of the points keeps the result valid for the caller's own
    // array.
    if (signedArea(points) < 0.0f) std::reverse(ring.begin(), ring.end());

    std::vector<uint32_t> triangles;
    triangles.reserve((points.size() - 2) * 3);
    size_t at = 0, misses = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        // A whole lap without an ear: only a flat corner can still be removed, and without one the
        // partial result is discarded.
        if (misses >= m) {
            if (!dropFlatCorner(points, ring)) return {};
            misses = 0;
            at = 0;
            continue;
        }
        if (isEar(points, ring, at)) {
            triangles.insert(triangles.end(), {ring[(at + m - 1) % m], ring[at], ring[(at + 1) % m]});
            ring.erase(ring.begin() + std::ptrdiff_t(at));
            // With m = 6, cutting at 3 gives (3 + 4) % 5 = 2; cutting at 0 gives 4, the last of
            // the five corners left.
            at = (at + m - 2) % (m - 1); // look again at the corner before, which may have become an ear
            misses = 0;
        } else {
            at = (at + 1) % m;
            ++misses;
        }
    }
    if (cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0.0) triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

std::vector<Vec2> Outline::circle(float radius, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec2> out;
    for (int i = 0; i < segments; ++i) {
        const double angle = 2.0 * kPi * i / segments;
        out.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return out;
}

std::vector<Vec2> Outline::star(int points, float innerRadius, float outerRadius) {
    points = std::max(points, 3);
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = kPi / 2.0 + kPi * i / points;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        out.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return out;
}

std::vector<Vec2> Outline::heart(float width, int segments) {
    segments = std::max(segments, 8);
    std::vector<Vec2> out;
    float top = -1e9f, bottom = 1e9f;
    for (int i = 0; i < segments; ++i) {
        const double t = 2.0 * kPi * i / segments;
        const double s = std::sin(t);
        const Vec2 p(float(16.0 * s * s * s),
                     float(13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t)));
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
        out.push_back(p);
    }
    // The sine term reaches 16 to either side, so the full shape is 32 wide before scaling.
    const float scale = width / 32.0f;
    const float middle = (top + bottom) * 0.5f;
    for (Vec2& p : out) p = Vec2(p.x, p.y - middle) * scale;
    std::reverse(out.begin(), out.end()); // the formula runs clockwise
    return out;
}

std::vector<Vec2> Outline::roundedRect(Vec2 size, float radius, int cornerSegments) {
    const Vec2 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    cornerSegments = radius > 0.0f ? std::max(cornerSegments, 1) : 0;
    const Vec2 inner = half - Vec2(radius);
    const Vec2 corners[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<Vec2> out;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSegments; ++i) {
            // Corner c sweeps the quarter turn that starts at c * 90 degrees; with 6 segments the
            // steps are 15 degrees.
            const double angle = kPi / 2.0 * (c + (cornerSegments > 0 ? double(i) / cornerSegments : 0.0));
            out.push_back(corners[c] + radius * Vec2(float(std::cos(angle)), float(std::sin(angle))));
        }
    }
    // When the radius is half a side, one arc ends where the next begins, and the doubled point
    // must go.
    return cleaned(out);
}

std::vector<Vec2> Outline::gear(int teeth, float rootRadius, float tipRadius) {
    teeth = std::max(teeth, 3);
    const double period = 2.0 * kPi / teeth;
    // Fractions of a tooth's period: root land, rising flank, tip land, falling flank.
    constexpr double rootLandEnd = 0.35, tipLandStart = 0.5, tipLandEnd = 0.85;
    // Steps of at most 8 degrees: 12 teeth have a period of 30 degrees and lands of 10.5, which
    // makes 2 steps. The flanks need no points of their own, being the edges between one land's
    // end and the next one's start.
    const int landSteps = std::max(1, int(std::ceil(period * rootLandEnd / (8.0 * kPi / 180.0))));
    std::vector<Vec2> out;
    auto land = [&](double start, double end, float radius) {
        for (int i = 0; i <= landSteps; ++i) {
            const double angle = start + (end - start) * i / landSteps;
            out.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
        }
    };
    for (int k = 0; k < teeth; ++k) {
        land(period * k, period * (k + rootLandEnd), rootRadius);
        land(period * (k + tipLandStart), period * (k + tipLandEnd), tipRadius);
    }
    return out;
}

} // namespace cb
