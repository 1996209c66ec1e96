/*
 * Swaps the shared mesh for a private copy on the first request, and again whenever sharedMesh has
 * since been pointed at another mesh.
 */
#include "platform/engine/render/MeshFilter.h"

namespace cb {

MeshPtr MeshFilter::mesh() {
    if (sharedMesh && sharedMesh == ownCopy_) return ownCopy_;
    ownCopy_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    ownCopy_->name = (sharedMesh ? sharedMesh->name : std::string("Mesh")) + " Instance";
    ownCopy_->markChanged();
    sharedMesh = ownCopy_;
    return ownCopy_;
}

} // namespace cb
