/*
 * Measures a mesh's surface by walking the triangles of its submeshes. The open-edge count first
 * welds vertices by position, then tallies directed edges and looks for the reverse of each;
 * volume and area sum a cross product per triangle and scale the total at the end. Nothing is kept
 * between calls.
 */
#include "assets/art/MeshAnalysis.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace cb {

namespace {

// Skips triangles with an index past the last vertex and ignores one or two leftover indices at a
// submesh's end, so the visitors can index positions unchecked.
template <class Visit>
void forEachTriangle(const Mesh& mesh, Visit visit) {
    for (const auto& indices : mesh.submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a < mesh.vertexCount() && b < mesh.vertexCount() && c < mesh.vertexCount()) visit(a, b, c);
        }
    }
}

uint64_t edgeKey(uint32_t from, uint32_t to) { return uint64_t(from) << 32 | to; }

} // namespace

std::vector<uint32_t> MeshAnalysis::weldedIds(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, uint32_t> first;
    std::vector<uint32_t> ids(mesh.vertexCount());
    for (uint32_t i = 0; i < ids.size(); ++i) {
        const Vec3& p = mesh.positions[i];
        ids[i] = first.try_emplace({p.x, p.y, p.z}, i).first->second;
    }
    return ids;
}

size_t MeshAnalysis::openEdgeCount(const Mesh& mesh) {
    const std::vector<uint32_t> ids = weldedIds(mesh);
    std::unordered_map<uint64_t, int> directed;
    size_t open = 0;
    forEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const uint32_t corner[3] = {ids[a], ids[b], ids[c]};
        if (corner[0] == corner[1] || corner[1] == corner[2] || corner[2] == corner[0]) {
            open += 3;
            return;
        }
        for (int e = 0; e < 3; ++e) ++directed[edgeKey(corner[e], corner[(e + 1) % 3])];
    });
    for (const auto& [key, count] : directed) {
        // Swaps the two halves of the key to look up b->a for a->b. A lone triangle has three
        // edges without a reverse and gives 3.
        const auto reverse = directed.find(edgeKey(uint32_t(key), uint32_t(key >> 32)));
        if (count != 1 || reverse == directed.end() || reverse->second != 1) ++open;
    }
    return open;
}

double MeshAnalysis::signedVolume(const Mesh& mesh) {
    double sixTimes = 0.0;
    forEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const glm::dvec3 pa(mesh.positions[a]), pb(mesh.positions[b]), pc(mesh.positions[c]);
        // Six times the signed volume of the tetrahedron from the origin to this triangle; the
        // parts outside a closed mesh cancel out, wherever the origin lies.
        sixTimes += glm::dot(pa, glm::cross(pb, pc));
    });
    return sixTimes / 6.0;
}

double MeshAnalysis::surfaceArea(const Mesh& mesh) {
    double twice = 0.0;
    forEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const glm::dvec3 pa(mesh.positions[a]), pb(mesh.positions[b]), pc(mesh.positions[c]);
        twice += glm::length(glm::cross(pb - pa, pc - pa));
    });
    return twice * 0.5;
}

} // namespace cb
