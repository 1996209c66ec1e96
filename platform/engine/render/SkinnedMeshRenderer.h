#pragma once
// Draws a mesh with blend shapes (morph targets): each shape moves the vertices by its
// deltas times weight / 100. Weights belong to this renderer, not to the mesh, so the
// same mesh can be pressed differently on every object. Materials as for MeshRenderer.
#include <memory>
#include <vector>

#include "platform/engine/render/MeshBoundsCache.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

class SkinnedMeshRenderer : public Renderer {
public:
    ConstMeshPtr sharedMesh;

    int blendShapeCount() const { return sharedMesh ? int(sharedMesh->blendShapes.size()) : 0; }
    // 0 for a shape the mesh does not have.
    float getBlendShapeWeight(int index) const;
    // Weights are kept within 0..100. A shape the mesh does not have is ignored, with one
    // log line per renderer.
    void setBlendShapeWeight(int index, float weight);

    // The mesh as drawn now: the shared mesh itself while every weight is 0.
    const Mesh* currentMesh() const;

    Bounds bounds() const override;
    void submit(RenderDevice& device) override;

private:
    bool anyWeight() const;
    std::shared_ptr<const Mesh> drawnMesh() const;

    std::vector<float> weights_;
    bool warnedBadIndex_ = false;
    // Blended copy, refreshed when the weights, the mesh or its version changed.
    mutable std::shared_ptr<Mesh> blended_;
    mutable std::weak_ptr<const Mesh> blendedFrom_;
    mutable uint64_t blendedVersion_ = 0;
    mutable bool weightsChanged_ = true;
    mutable MeshBoundsCache boundsCache_;
};

} // namespace cb
