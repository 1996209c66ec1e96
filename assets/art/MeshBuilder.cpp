/*
 * Grows one indexed mesh from lathes, walls and caps. Each block appends its own vertices and
 * links them with triangles, so blocks share no vertices and meet only by equal positions. All
 * triangles go to the single submesh that emptyMesh creates. build moves the mesh out and puts a
 * fresh one in its place, so the builder can start again.
 */
#include "assets/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cb {

namespace {

Vec3 onPlane(Vec2 p, float height) { return {p.x, height, p.y}; }

// Outward normal of the 2D edge a->b for a counter-clockwise loop (its right-hand side).
Vec2 edgeNormal(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float len = glm::length(d);
    return len > 0.0f ? Vec2(d.y, -d.x) / len : Vec2(0.0f);
}

// TopDown maps the axis to (0.5, 0.5) and x = maxRadius to u = 1; a profile lying wholly on the
// axis gets the centre for all its vertices.
Vec2 latheUv(LatheUv mode, Vec3 position, float maxRadius, float u, float v) {
    if (mode == LatheUv::Around) return {u, v};
    const float scale = maxRadius > 0.0f ? 0.5f / maxRadius : 0.0f;
    return {0.5f + position.x * scale, 0.5f + position.z * scale};
}

} // namespace

// The wrap matters because sin(2 pi) is not exactly zero in floating point, and vertex welding
// compares positions exactly.
Vec2 ringDirection(int index, int segments) {
    const int wrapped = segments > 0 ? index % segments : 0;
    const double angle = 2.0 * std::numbers::pi * double(wrapped) / double(std::max(segments, 1));
    return {float(std::cos(angle)), float(std::sin(angle))};
}

Mesh MeshBuilder::emptyMesh() {
    Mesh mesh;
    // addTriangle writes to the front submesh, so it must exist from the start.
    mesh.submeshes.resize(1);
    return mesh;
}

uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.uvs.push_back(uv);
    return uint32_t(mesh_.positions.size() - 1);
}

void MeshBuilder::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    auto& indices = mesh_.submeshes.front();
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void MeshBuilder::addLathe(std::span<const ProfilePoint> profile, int segments, LatheUv uv) {
    float maxRadius = 0.0f;
    for (const ProfilePoint& p : profile) maxRadius = std::max(maxRadius, p.position.x);
    const uint32_t first = vertexCount();
    for (const ProfilePoint& p : profile) {
        // One vertex more than there are segments: the last repeats the first position with u = 1,
        // so the texture does not run backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            const Vec2 dir = ringDirection(j, segments);
            const Vec3 position(p.position.x * dir.x, p.position.y, p.position.x * dir.y);
            const Vec3 normal(p.normal.x * dir.x, p.normal.y, p.normal.x * dir.y);
            // A pole vertex serves one triangle per band, so its u sits midway along that segment:
            // with 8 segments the first gets 0.5 / 8 = 0.0625.
            const float u = p.position.x > 0.0f ? float(j) / float(segments)
                                                : std::min((float(j) + 0.5f) / float(segments), 1.0f);
            addVertex(position, glm::normalize(normal), latheUv(uv, position, maxRadius, u, p.v));
        }
    }
    const uint32_t rowLength = uint32_t(segments) + 1;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        addLatheBand(first + uint32_t(i) * rowLength, first + uint32_t(i + 1) * rowLength, segments,
                     profile[i].position.x <= 0.0f, profile[i + 1].position.x <= 0.0f);
    }
}

void MeshBuilder::addLatheBand(uint32_t lower, uint32_t upper, int segments, bool lowerIsPole, bool upperIsPole) {
    // Two poles in a row span only a piece of the axis, which has no area.
    if (lowerIsPole && upperIsPole) return;
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
        const uint32_t a = lower + j, b = upper + j, c = upper + j + 1, d = lower + j + 1;
        // At a pole the whole row shares one position, so half of each quad would have no area;
        // only the other half is added.
        if (lowerIsPole) addTriangle(a, b, c);
        else if (upperIsPole) addTriangle(a, b, d);
        else addQuad(a, b, c, d);
    }
}

void MeshBuilder::addWalls(std::span<const Vec2> loop, float y0, float y1, float creaseDegrees) {
    const size_t n = loop.size();
    if (n < 3) return;
    const float creaseCos = std::cos(creaseDegrees * kDegToRad);
    float perimeter = 0.0f;
    for (size_t i = 0; i < n; ++i) perimeter += glm::length(loop[(i + 1) % n] - loop[i]);
    const float uScale = perimeter > 0.0f ? 1.0f / perimeter : 0.0f;

    // Column (bottom, top) at each corner for the edge leaving it and the edge reaching it;
    // they are one column where the corner is smooth, except at the texture seam (corner 0).
    std::vector<std::pair<uint32_t, uint32_t>> leaving(n), reaching(n);
    auto addColumn = [&](Vec2 p, Vec2 normal2d, float u) {
        const Vec3 normal(normal2d.x, 0.0f, normal2d.y);
        const uint32_t bottom = addVertex(onPlane(p, y0), normal, {u, 0.0f});
        const uint32_t top = addVertex(onPlane(p, y1), normal, {u, 1.0f});
        return std::pair{bottom, top};
    };
    float travelled = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = edgeNormal(loop[(i + n - 1) % n], loop[i]);
        const Vec2 after = edgeNormal(loop[i], loop[(i + 1) % n]);
        // Opposite normals, as on a spike folding back, cancel out; normalizing their sum would
        // give NaN.
        const Vec2 blended = glm::length(before + after) > 1e-6f ? glm::normalize(before + after) : after;
        // Normals within the crease angle are merged: at 30 degrees the limit is about 0.866, so a
        // square corner with dot 0 is split.
        const bool smooth = glm::dot(before, after) >= creaseCos;
        if (i == 0) {
            // The first corner gets two columns even when smooth, since the wall starts there with
            // u = 0 and ends with u = 1.
            leaving[i] = addColumn(loop[i], smooth ? blended : after, 0.0f);
            reaching[i] = addColumn(loop[i], smooth ? blended : before, 1.0f);
        } else if (smooth) {
            leaving[i] = reaching[i] = addColumn(loop[i], blended, travelled * uScale);
        } else {
            reaching[i] = addColumn(loop[i], before, travelled * uScale);
            leaving[i] = addColumn(loop[i], after, travelled * uScale);
        }
        // Added after the corner is placed, so u is the length up to it: a square of side 2 gives
        // 0, 0.25, 0.5 and 0.75.
        travelled += glm::length(loop[(i + 1) % n] - loop[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        const auto [aBottom, aTop] = leaving[i];
        const auto [bBottom, bTop] = reaching[(i + 1) % n];
        addQuad(aBottom, aTop, bTop, bBottom);
    }
}

void MeshBuilder::addCap(std::span<const Vec2> points, std::span<const uint32_t> triangles, float height,
                         bool facingUp, Rect uvArea) {
    const uint32_t first = vertexCount();
    const Vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    for (const Vec2& p : points) {
        const Vec2 uv((p.x - uvArea.x) / std::max(uvArea.width, 1e-6f), (p.y - uvArea.y) / std::max(uvArea.height, 1e-6f));
        addVertex(onPlane(p, height), normal, uv);
    }
    // A counter-clockwise 2D triangle faces -Y once laid on the plane.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // The given indices count from this cap's own points.
        const uint32_t a = first + triangles[i], b = first + triangles[i + 1], c = first + triangles[i + 2];
        if (facingUp) addTriangle(a, c, b);
        else addTriangle(a, b, c);
    }
}

MeshPtr MeshBuilder::build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::exchange(mesh_, emptyMesh()));
    mesh->name = std::move(name);
    mesh->recalculateBounds();
    return mesh;
}

} // namespace cb
