/*
 * Cuts a polygon outline into convex pieces. convexPieces() cleans the outline, rejects it if too
 * small, turns it counter-clockwise and returns it whole if it is convex and within the corner
 * limit. Otherwise triangles() cuts off one ear at a time. The corner tests rely on
 * counter-clockwise order, so the turning must come first.
 */
#include "platform/engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace cb {
namespace {

// Positive when a, b, c turn left, zero when they lie on a line.
float cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& outline) {
    std::vector<Vec2> out;
    // Drops points within 1e-6 of the last one kept; the loop after it does the same across the
    // seam, where the end meets the start.
    for (Vec2 p : outline)
        if (out.empty() || glm::distance(out.back(), p) > 1e-6f) out.push_back(p);
    while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-6f) out.pop_back();
    return out;
}

bool isConvex(const std::vector<Vec2>& ccw) {
    const size_t n = ccw.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

// Points on an edge count as inside.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isEar(const std::vector<Vec2>& ring, size_t prev, size_t at, size_t next) {
    const Vec2 a = ring[prev], b = ring[at], c = ring[next];
    // A reflex or straight corner cannot be an ear.
    if (cross(a, b, c) <= 0) return false;
    for (size_t i = 0; i < ring.size(); ++i) {
        if (i == prev || i == at || i == next) continue;
        // Another corner at the same place as one of the triangle's would count as inside and
        // block the ear, so it is skipped.
        if (ring[i] == a || ring[i] == b || ring[i] == c) continue;
        if (inside(ring[i], a, b, c)) return false;
    }
    return true;
}

// Ear clipping, O(n^2): outlines here have tens of corners at most.
std::vector<ConvexPiece> triangles(std::vector<Vec2> ring, float minArea) {
    std::vector<ConvexPiece> out;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i)
            if (isEar(ring, (i + n - 1) % n, i, (i + 1) % n)) ear = i;
        if (ear == n) return {}; // crosses itself: no ear left
        const ConvexPiece t{ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]};
        // A sliver is not output, but its corner is still erased below, so each turn shortens the
        // ring and the loop ends.
        if (doubleSignedArea(t) * 0.5f >= minArea) out.push_back(t);
        ring.erase(ring.begin() + std::ptrdiff_t(ear));
    }
    if (doubleSignedArea(ring) * 0.5f >= minArea) out.push_back(ring);
    return out;
}

} // namespace

float doubleSignedArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n];
        // Shoelace sum: the unit square taken counter-clockwise gives 0 + 1 + 1 + 0 = 2, twice its
        // area.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::vector<ConvexPiece> convexPieces(const std::vector<Vec2>& outline, size_t maxCorners, float minArea) {
    std::vector<Vec2> ring = withoutRepeats(outline);
    if (ring.size() < 3) return {};
    const float area = doubleSignedArea(ring);
    // A NaN or infinite coordinate shows up in the area, so this check turns such outlines away
    // too.
    if (!std::isfinite(area) || std::abs(area) * 0.5f < minArea) return {};
    if (area < 0) std::reverse(ring.begin(), ring.end());
    if (ring.size() <= maxCorners && isConvex(ring)) return {ring};
    return triangles(std::move(ring), minArea);
}

} // namespace cb
