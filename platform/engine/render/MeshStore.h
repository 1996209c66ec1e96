#pragma once
// GL vertex and index buffers behind MeshIds. Shared meshes are uploaded on first use and
// again whenever Mesh::version() changes; they are kept while the mesh lives.
// Internal to the RenderDevice; every call needs its context current.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/base/SlotMap.h"
#include "platform/engine/render/RenderIds.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

struct GpuMesh {
    struct Range {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0; // GL names
    std::vector<Range> submeshes;                                // empty when the mesh could not be drawn
    Vec3 center{0};                                              // local bounding sphere of all vertices
    float radius = 0;
};

class MeshStore {
public:
    MeshStore() = default;
    ~MeshStore();
    MeshStore(const MeshStore&) = delete;
    MeshStore& operator=(const MeshStore&) = delete;

    // An invalid mesh (see Mesh::isValid) gets an id but draws nothing, with one log line.
    MeshId create(const Mesh& mesh);
    bool update(MeshId id, const Mesh& mesh);
    void destroy(MeshId id);
    const GpuMesh* get(MeshId id) const { return meshes_.get(id); }

    // The buffers of a shared mesh, re-uploaded when its version changed.
    MeshId cached(const std::shared_ptr<const Mesh>& mesh);
    void collectExpired();
    void releaseAll();

private:
    struct CacheEntry {
        std::weak_ptr<const Mesh> mesh;
        MeshId id;
        uint64_t version = 0;
    };
    void upload(GpuMesh& gpu, const Mesh& mesh);

    SlotMap<GpuMesh, MeshId> meshes_;
    std::unordered_map<const Mesh*, CacheEntry> cache_;
};

} // namespace cb
