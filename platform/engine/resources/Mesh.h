#pragma once
// Triangle mesh data: shared vertex arrays and one index list per submesh, each submesh
// drawn with its own material. Blend shapes are morph targets (per-vertex deltas) whose
// weights (0..100) live on the skinned renderer, not here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaPositions; // one per vertex
    std::vector<Vec3> deltaNormals;   // one per vertex, or empty
};

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals; // one per position, or empty
    std::vector<Vec2> uvs;     // one per position, or empty
    std::vector<Color> colors; // one per position, or empty
    std::vector<std::vector<uint32_t>> submeshes; // triangle lists into the vertex arrays
    std::vector<BlendShape> blendShapes;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const;
    size_t submeshCount() const { return submeshes.size(); }

    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    // Smooth normals from the triangles (area-weighted).
    void recalculateNormals();
    // True when every index is in range, every attribute array matches the positions and
    // every blend shape has one delta per vertex.
    bool isValid() const;

    // Bumped on every change made through the methods above; renderers and colliders
    // compare it to know when to re-upload.
    uint64_t version() const { return version_; }
    void markChanged() { ++version_; }

private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;
// A mesh that may be shared (the mesh kit hands the same one to every caller): read it, or
// copy it to change it.
using ConstMeshPtr = std::shared_ptr<const Mesh>;

} // namespace cb
