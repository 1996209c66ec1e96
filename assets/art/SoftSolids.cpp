/*
 * Builds closed, rounded solids whose faces share their vertices, so shading runs smoothly over
 * every edge. Each shape computes points with outward normals and hands them to one collector,
 * which merges equal positions and turns each triangle to agree with its normals; the shapes
 * therefore need not care about winding. The finished mesh gets flat texture coordinates and is
 * moved so that its bounds are centred on the origin. Sizes are clamped before any geometry is
 * computed, because later divisions and normalisations rely on them.
 */
#include "assets/art/SoftSolids.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "assets/art/MeshBuilder.h"
#include "assets/art/Outline.h"
#include "platform/engine/base/Log.h"

namespace cb {

namespace {

constexpr float kPi = 3.14159265358979f;

// Builds a mesh whose vertices are shared by position: a vertex asked for twice at exactly
// the same spot is one vertex. Triangles are turned to face along the vertices' normals.
class SharedMesh {
public:
    // Returns the index for this position, adding a vertex if needed. The normal of the first
    // request stays; a later one for the same spot is ignored, so callers should pass equal
    // normals for equal points.
    uint32_t vertex(Vec3 position, Vec3 normal) {
        position += Vec3(0.0f); // -0 and +0 are one spot
        uint32_t bits[3];
        std::memcpy(bits, &position, sizeof bits);
        const uint64_t key = (uint64_t(bits[0]) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(bits[1]) << 21) ^
                             (uint64_t(bits[2]) * 0xC2B2AE3D27D4EB4Full);
        // The stored index is the slot the next add() will fill, so a fresh entry must be followed
        // by add() before anything else is appended.
        auto [it, fresh] = index_.try_emplace(key, uint32_t(mesh_.positions.size()));
        // Different positions can give the same key, so the position itself has to be compared
        // before a vertex is shared.
        if (!fresh && mesh_.positions[it->second] == position) return it->second;
        if (!fresh) return add(position, normal); // a hash collision: a vertex of its own
        add(position, normal);
        return it->second;
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        // Corners merged into one vertex leave no area. This is what turns the quads around a pole
        // into single triangles.
        if (a == b || b == c || a == c) return;
        const Vec3& pa = mesh_.positions[a];
        const Vec3 facing = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
        const Vec3 normal = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        std::vector<uint32_t>& list = mesh_.submeshes[0];
        // The cross product points to the side from which a, b, c run counter-clockwise. If that
        // is against the summed normals, swapping b and c turns the triangle over.
        if (glm::dot(facing, normal) >= 0)
            list.insert(list.end(), {a, b, c});
        else
            list.insert(list.end(), {a, c, b});
    }
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // Call once, after the last triangle: the mesh is moved out and the collector is left without
    // it. The texture coordinates are x and z as they were before centring.
    MeshPtr build(const char* name) {
        mesh_.name = name;
        mesh_.uvs.resize(mesh_.positions.size());
        for (size_t i = 0; i < mesh_.positions.size(); ++i) mesh_.uvs[i] = Vec2(mesh_.positions[i].x, mesh_.positions[i].z);
        SoftSolids::centreOnBounds(mesh_);
        return std::make_shared<Mesh>(std::move(mesh_));
    }

private:
    uint32_t add(Vec3 position, Vec3 normal) {
        mesh_.positions.push_back(position);
        mesh_.normals.push_back(normal);
        return uint32_t(mesh_.positions.size() - 1);
    }
    // The single submesh must exist from the start, because triangle() writes straight into
    // submeshes[0].
    Mesh mesh_ = [] {
        Mesh m;
        m.submeshes.resize(1);
        return m;
    }();
    std::unordered_map<uint64_t, uint32_t> index_;
};

// Grid coordinates along one axis of a rounded bar from -half to half: `steps` even angles
// over each rounding, cells of about `cell` between them.
std::vector<float> barAxis(float half, float radius, float cell, int steps) {
    const float inner = half - radius;
    std::vector<float> coords;
    // The tangent spaces the points so that their directions from the inner edge are at even
    // angles. With 2 steps they lie 0.414 and 1 radius beyond the inner box, for 22.5 and 45
    // degrees; the adjoining face covers the other half of the quarter turn.
    for (int k = steps; k > 0; --k) coords.push_back(-inner - radius * std::tan(float(k) / float(steps) * kPi / 4));
    // With half 0.5, radius 0.1 and cell 0.25 the flat part is 0.8 long, and 3.2 rounds up to 4
    // cells of 0.2.
    const int cells = std::max(1, int(std::ceil(2 * inner / cell)));
    for (int i = 0; i <= cells; ++i) coords.push_back(-inner + 2 * inner * float(i) / float(cells));
    for (int k = 1; k <= steps; ++k) coords.push_back(inner + radius * std::tan(float(k) / float(steps) * kPi / 4));
    // Exactly the faces' own planes, so the faces meeting at an edge share its points.
    coords.front() = -half;
    coords.back() = half;
    return coords;
}

// Outward normals of a counter-clockwise outline's corners and how far to move each corner
// along it so that its edges move in by one unit.
void cornerNormals(std::span<const Vec2> loop, std::vector<Vec2>& normals, std::vector<float>& miters) {
    const size_t n = loop.size();
    normals.resize(n);
    miters.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Neighbouring points must differ, or normalising a zero edge gives NaN; pillow() cleans
        // its loop first for this.
        const Vec2 in = glm::normalize(loop[i] - loop[(i + n - 1) % n]);
        const Vec2 out = glm::normalize(loop[(i + 1) % n] - loop[i]);
        // A quarter turn clockwise points outwards on a counter-clockwise loop: a bottom edge
        // running along (1,0) gets (0,-1).
        const Vec2 edgeIn{in.y, -in.x}, edgeOut{out.y, -out.x};
        const Vec2 sum = edgeIn + edgeOut;
        // At a full reversal the two edge normals cancel out, and the incoming edge's normal
        // stands in.
        normals[i] = glm::length(sum) > 1e-4f ? glm::normalize(sum) : edgeIn;
        // At a square corner the dot product is 0.707, so the corner moves 1.414 along the
        // diagonal for each unit its edges move. The floor of 0.5 limits the factor to 2 at sharp
        // corners.
        miters[i] = 1.0f / std::max(glm::dot(normals[i], edgeIn), 0.5f);
    }
}

} // namespace

// The bounds are computed twice: first to find the centre, then again because the positions have
// moved.
void SoftSolids::centreOnBounds(Mesh& mesh) {
    mesh.recalculateBounds();
    const Vec3 centre = mesh.bounds().center();
    for (Vec3& p : mesh.positions) p -= centre;
    mesh.recalculateBounds();
    mesh.markChanged();
}

std::vector<Vec2> SoftSolids::softened(std::span<const Vec2> outline, int passes) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    std::vector<Vec2> next(points.size());
    const size_t n = points.size();
    for (int pass = 0; pass < passes && n >= 3; ++pass) {
        // Each point becomes half itself and a quarter of each neighbour, read from the previous
        // pass only. This also shrinks the outline: a square's corner at (1,1), with neighbours
        // (-1,1) and (1,-1), goes to (0.5,0.5).
        for (size_t i = 0; i < n; ++i) next[i] = points[i] * 0.5f + (points[(i + n - 1) % n] + points[(i + 1) % n]) * 0.25f;
        points.swap(next);
    }
    return points;
}

MeshPtr SoftSolids::bar(Vec3 size, float radius, float cell, int roundSteps) {
    const Vec3 half = glm::max(size, Vec3(0.05f)) * 0.5f;
    // The factor 0.98 keeps the inner box larger than zero on each axis, so barAxis() has a flat
    // stretch to divide.
    radius = std::clamp(radius, 0.01f, std::min({half.x, half.y, half.z}) * 0.98f);
    roundSteps = std::max(roundSteps, 1);
    cell = std::max(cell, 0.02f);
    const Vec3 inner = half - radius;
    const std::vector<float> axes[3] = {barAxis(half.x, radius, cell, roundSteps), barAxis(half.y, radius, cell, roundSteps),
                                        barAxis(half.z, radius, cell, roundSteps)};
    SharedMesh out;
    // The point of the rounded bar whose box point is q: the inner box's nearest point, pushed
    // out by the radius along the way to q.
    auto surface = [&](Vec3 q) {
        const Vec3 core = glm::clamp(q, -inner, inner);
        // Never a zero vector: q lies on a face of the outer box, at least the radius away from
        // the inner box.
        const Vec3 normal = glm::normalize(q - core);
        return out.vertex(core + normal * radius, normal);
    };
    // Each of the six faces is a grid over the other two axes. Points on a shared edge have the
    // same q on both faces, so surface() gives the same position and the faces join without a
    // seam.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            const std::vector<float>& us = axes[u];
            const std::vector<float>& vs = axes[v];
            std::vector<uint32_t> grid(us.size() * vs.size());
            for (size_t i = 0; i < us.size(); ++i)
                for (size_t j = 0; j < vs.size(); ++j) {
                    Vec3 q;
                    q[axis] = side * half[axis];
                    q[u] = us[i];
                    q[v] = vs[j];
                    grid[i * vs.size() + j] = surface(q);
                }
            for (size_t i = 0; i + 1 < us.size(); ++i)
                for (size_t j = 0; j + 1 < vs.size(); ++j)
                    out.quad(grid[i * vs.size() + j], grid[(i + 1) * vs.size() + j], grid[(i + 1) * vs.size() + j + 1],
                             grid[i * vs.size() + j + 1]);
        }
    }
    return out.build("SoftBar");
}

MeshPtr SoftSolids::pillow(std::span<const Vec2> outline, float height, float radius, int roundSteps) {
    std::vector<Vec2> loop = Outline::cleaned(outline);
    height = std::max(height, 0.02f);
    // At most a third of the height, which leaves a straight wall of at least a third between the
    // two roundings.
    radius = std::clamp(radius, 0.005f, height / 3);
    roundSteps = std::max(roundSteps, 1);
    std::vector<Vec2> normals;
    std::vector<float> miters;
    if (loop.size() >= 3) cornerNormals(loop, normals, miters);
    // A rim too round for a narrow notch would fold the cap over itself: round it less.
    std::vector<uint32_t> capTriangles;
    // Up to five radii are tried, each half the one before. The break skips the halving, so the
    // radius that worked is the one the rings below use.
    for (int attempt = 0; attempt < 5 && capTriangles.empty() && loop.size() >= 3; ++attempt, radius *= 0.5f) {
        std::vector<Vec2> capOutline(loop.size());
        // The same inset as the first and last ring, so the triangle indices fit those rings'
        // vertices directly.
        for (size_t i = 0; i < loop.size(); ++i) capOutline[i] = loop[i] - normals[i] * miters[i] * radius;
        capTriangles = Outline::triangulate(capOutline);
        if (!capTriangles.empty()) break;
    }
    if (capTriangles.empty()) {
        logLine("SoftSolids::pillow: the outline cannot be triangulated");
        return std::make_shared<Mesh>();
    }
    // Rings from the bottom cap round the rim to the top cap.
    struct Ring {
        float inset, y, angle;
    };
    std::vector<Ring> rings;
    // Half the height of the straight side. With height 0.3 and radius 0.1 it is 0.05: the lower
    // rings rise from -0.15 to -0.05, the upper ones from 0.05 to 0.15, and the quads between the
    // two sets form the wall.
    const float wall = height / 2 - radius;
    for (int k = 0; k <= roundSteps; ++k) {
        const float a = -kPi / 2 + float(k) / float(roundSteps) * kPi / 2;
        rings.push_back({radius * (1 - std::cos(a)), -wall + radius * std::sin(a), a});
    }
    for (int k = 0; k <= roundSteps; ++k) {
        const float a = float(k) / float(roundSteps) * kPi / 2;
        rings.push_back({radius * (1 - std::cos(a)), wall + radius * std::sin(a), a});
    }
    SharedMesh out;
    std::vector<std::vector<uint32_t>> ringVertices(rings.size(), std::vector<uint32_t>(loop.size()));
    for (size_t r = 0; r < rings.size(); ++r)
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec2 p = loop[i] - normals[i] * miters[i] * rings[r].inset;
            const Vec3 normal{normals[i].x * std::cos(rings[r].angle), std::sin(rings[r].angle),
                              normals[i].y * std::cos(rings[r].angle)};
            ringVertices[r][i] = out.vertex({p.x, rings[r].y, p.y}, glm::normalize(normal));
        }
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (size_t i = 0; i < loop.size(); ++i) {
            const size_t j = (i + 1) % loop.size();
            out.quad(ringVertices[r][i], ringVertices[r][j], ringVertices[r + 1][j], ringVertices[r + 1][i]);
        }
    // Both caps reuse the vertices of the end rings, which keeps the solid closed. The same index
    // order serves top and bottom, as triangle() turns each to face its normals.
    for (size_t t = 0; t + 2 < capTriangles.size(); t += 3) {
        const std::vector<uint32_t>& top = ringVertices.back();
        const std::vector<uint32_t>& bottom = ringVertices.front();
        out.triangle(top[capTriangles[t]], top[capTriangles[t + 1]], top[capTriangles[t + 2]]);
        out.triangle(bottom[capTriangles[t]], bottom[capTriangles[t + 1]], bottom[capTriangles[t + 2]]);
    }
    return out.build("SoftPillow");
}

MeshPtr SoftSolids::dome(float radius, float height, float footRadius, int segments, int rings) {
    radius = std::max(radius, 0.05f);
    height = std::max(height, 0.05f);
    footRadius = std::clamp(footRadius, 0.005f, std::min(radius, height) * 0.4f);
    segments = std::max(segments, 8);
    rings = std::max(rings, 4);
    // The profile (distance from the axis, height): the flat base, the rounded foot, the dome.
    struct Point {
        Vec2 at, normal;
    };
    std::vector<Point> profile;
    const int baseSteps = 4, footSteps = 4;
    // Stops one step short of radius - footRadius, where the foot's first point lies; the foot
    // likewise leaves its end at angle 0 to the dome's first point.
    for (int k = 0; k < baseSteps; ++k) profile.push_back({{(radius - footRadius) * float(k) / baseSteps, 0}, {0, -1}});
    for (int k = 0; k < footSteps; ++k) {
        const float a = -kPi / 2 + float(k) / footSteps * kPi / 2;
        profile.push_back({{radius - footRadius + footRadius * std::cos(a), footRadius + footRadius * std::sin(a)},
                           {std::cos(a), std::sin(a)}});
    }
    const float rise = height - footRadius;
    for (int k = 0; k <= rings; ++k) {
        const float a = float(k) / float(rings) * kPi / 2;
        const Vec2 at{radius * std::cos(a), footRadius + rise * std::sin(a)};
        // The top is set to exactly 0 from the axis, since the rounded cosine would give each
        // segment a slightly different point and leave a tiny hole. The normal is that of an
        // ellipse, each component divided by its own half-axis.
        profile.push_back({k == rings ? Vec2(0, height) : at, glm::normalize(Vec2(std::cos(a) / radius, std::sin(a) / rise))});
    }
    SharedMesh out;
    std::vector<std::vector<uint32_t>> ringVertices(profile.size(), std::vector<uint32_t>(size_t(segments)));
    for (size_t p = 0; p < profile.size(); ++p)
        for (int s = 0; s < segments; ++s) {
            const Vec2 dir = ringDirection(s, segments);
            const Point& point = profile[p];
            ringVertices[p][size_t(s)] =
                out.vertex({dir.x * point.at.x, point.at.y, dir.y * point.at.x},
                           glm::normalize(Vec3(dir.x * point.normal.x, point.normal.y, dir.y * point.normal.x)));
        }
    // The first and last profile points lie on the axis, where a whole ring is one vertex, so the
    // quads there shrink to a fan of triangles.
    for (size_t p = 0; p + 1 < profile.size(); ++p)
        for (int s = 0; s < segments; ++s) {
            const size_t a = size_t(s), b = size_t((s + 1) % segments);
            out.quad(ringVertices[p][a], ringVertices[p][b], ringVertices[p + 1][b], ringVertices[p + 1][a]);
        }
    return out.build("SoftDome");
}

} // namespace cb
