#pragma once
// Checks of a mesh's surface: closedness and orientation. Vertices that share a position
// (split only for texture seams or hard edges) count as one point of the surface.
// Pure functions; callable from any thread.
#include <cstdint>
#include <vector>

#include "platform/engine/resources/Mesh.h"

namespace cb {

class MeshAnalysis {
public:
    MeshAnalysis() = delete;

    // For each vertex, the index of the first vertex at exactly the same position.
    static std::vector<uint32_t> weldedIds(const Mesh& mesh);
    // Edges (welded) that are not matched by exactly one edge running the other way in
    // another triangle: borders, edges shared by three or more triangles, and edges of
    // triangles facing against their neighbours. Degenerate triangles count as open.
    static size_t openEdgeCount(const Mesh& mesh);
    static bool isClosed(const Mesh& mesh) { return mesh.triangleCount() > 0 && openEdgeCount(mesh) == 0; }
    // Volume enclosed by the triangles; positive when a closed mesh faces outwards.
    static double signedVolume(const Mesh& mesh);
    static double surfaceArea(const Mesh& mesh);
};

} // namespace cb
