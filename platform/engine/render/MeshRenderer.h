#pragma once
// Draws the mesh of the MeshFilter on the same object, submesh i with material i. Without
// any material every submesh is drawn with a plain white lit one; with materials, a
// submesh without its own material is not drawn.
#include <cstdint>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/render/MeshBoundsCache.h"
#include "platform/engine/render/RenderIds.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/resources/Mesh.h"

namespace cb {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void submit(RenderDevice& device) override;

private:
    MeshFilter* filter() const;

    mutable Ref<MeshFilter> filter_;
    mutable MeshBoundsCache boundsCache_;
};

// Draws each submesh of `data` (uploaded as `mesh`) by the material rule above.
void submitMeshWithMaterials(RenderDevice& device, MeshId mesh, const Mesh& data,
                             const std::vector<MaterialPtr>& materials, const Mat4& world, int sortingOrder);

} // namespace cb
