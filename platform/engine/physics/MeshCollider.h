#pragma once
// A collider made of the triangles of a mesh, scaled by the object's scale. The mesh may be
// replaced at any time (setSharedMesh) or edited in place (Mesh::markChanged): the collider
// takes the new triangles before the next query or physics step. Without a usable mesh the
// collider is in no query.
#include "platform/engine/physics/Collider.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

class MeshCollider : public Collider {
public:
    MeshCollider() { watchesSource_ = true; }
    const ConstMeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(ConstMeshPtr mesh);

protected:
    ShapeGeometry geometry(Vec3 scale) const override;
    bool geometryOutdated() const override;

private:
    ConstMeshPtr mesh_;
    mutable uint64_t usedVersion_ = 0;
};

} // namespace cb
