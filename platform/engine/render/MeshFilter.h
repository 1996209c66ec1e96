#pragma once
// Holds the mesh a MeshRenderer on the same object draws (and a MeshCollider may use).
#include "platform/engine/core/Component.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

class MeshFilter : public Component {
public:
    // Possibly shared with other filters (and the mesh kit's cache): read only.
    ConstMeshPtr sharedMesh;

    // This filter's own copy of the mesh, made on first use (an empty mesh when there is
    // none) and put in sharedMesh, so edits stay on this object.
    MeshPtr mesh();

private:
    MeshPtr ownCopy_;
};

} // namespace cb
