/*
 * Derives the triangle count, bounds and normals from the public vertex and index arrays, and
 * checks that those arrays agree. The arrays can be edited directly, so after an edit the caller
 * has to run the recalculations; both also bump the version.
 */
#include "platform/engine/resources/Mesh.h"

namespace cb {

size_t Mesh::triangleCount() const {
    size_t n = 0;
    for (const auto& sub : submeshes) n += sub.size() / 3;
    return n;
}

void Mesh::recalculateBounds() {
    // Grown in a local: stores into the member would alias the positions and be reloaded
    // every step.
    Bounds bounds;
    // Seeded from the first position, so the box covers just the vertices; a mesh without any gets
    // default bounds.
    if (!positions.empty()) {
        bounds = {positions.front(), positions.front()};
        for (const Vec3& p : positions) bounds.encapsulate(p);
    }
    bounds_ = bounds;
    markChanged();
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const auto& sub : submeshes) {
        // Stops before an incomplete last triangle: with 7 indices, i takes 0 and 3.
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const uint32_t a = sub[i], b = sub[i + 1], c = sub[i + 2];
            if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
            // Left-handed: clockwise triangles seen from outside face outwards.
            const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            // The cross product is not normalised: its length is twice the triangle's area, so
            // larger triangles weigh more.
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex in no triangle, or whose sum cancels out, points up instead of dividing by
        // zero.
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    }
    markChanged();
}

bool Mesh::isValid() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    for (const auto& sub : submeshes) {
        if (sub.size() % 3 != 0) return false;
        for (uint32_t i : sub)
            if (i >= n) return false;
    }
    for (const auto& shape : blendShapes) {
        if (shape.deltaPositions.size() != n) return false;
        if (!shape.deltaNormals.empty() && shape.deltaNormals.size() != n) return false;
    }
    return true;
}

} // namespace cb
