/*
 * Remembers one mesh at a time, through a weak pointer that does not keep it alive; the returned
 * box is overwritten when another mesh is asked for.
 */
#include "platform/engine/render/MeshBoundsCache.h"

namespace cb {

const Bounds& MeshBoundsCache::of(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) {
        mesh_.reset();
        bounds_ = {};
        return bounds_;
    }
    const Mesh& data = *mesh;
    if (refersTo(mesh_, mesh) && data.version() == version_) return bounds_;
    mesh_ = mesh;
    version_ = data.version();
    bounds_ = {};
    if (!data.positions.empty()) {
        bounds_ = {data.positions.front(), data.positions.front()};
        for (const Vec3& p : data.positions) bounds_.encapsulate(p);
    }
    return bounds_;
}

} // namespace cb
