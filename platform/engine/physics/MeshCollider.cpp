/*
 * geometry() records the mesh version it hands out and geometryOutdated() compares against it, so
 * in-place edits are noticed without a setter call.
 */
#include "platform/engine/physics/MeshCollider.h"

namespace cb {

void MeshCollider::setSharedMesh(ConstMeshPtr mesh) {
    mesh_ = std::move(mesh);
    geometryChanged();
}

ShapeGeometry MeshCollider::geometry(Vec3 scale) const {
    usedVersion_ = mesh_ ? mesh_->version() : 0;
    return MeshGeometry{mesh_, scale};
}

bool MeshCollider::geometryOutdated() const { return mesh_ && mesh_->version() != usedVersion_; }

} // namespace cb
