/*
 * Pairs the mesh of the object's MeshFilter with the renderer's materials and submits its
 * submeshes one by one. Both bounds() and submit() read sharedMesh afresh through filter(), so a
 * mesh swapped on the filter is picked up at the next call.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/RenderDevice.h"

namespace cb {

namespace {
const Material& plainMaterial() {
    static const Material material("Default-Material");
    return material;
}
} // namespace

void submitMeshWithMaterials(RenderDevice& device, MeshId mesh, const Mesh& data,
                             const std::vector<MaterialPtr>& materials, const Mat4& world, int sortingOrder) {
    const uint32_t submeshes = uint32_t(data.submeshCount());
    for (uint32_t i = 0; i < submeshes; ++i) {
        if (materials.empty()) {
            device.submitMesh(mesh, i, plainMaterial(), world, sortingOrder);
        } else if (i < materials.size() && materials[i]) {
            device.submitMesh(mesh, i, *materials[i], world, sortingOrder);
        }
    }
}

MeshFilter* MeshRenderer::filter() const {
    // The lookup is repeated while nothing has been found, so a filter added after this renderer
    // still works.
    if (!filter_) filter_ = getComponent<MeshFilter>();
    return filter_.get();
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = filter();
    const Mat4& world = transform().localToWorldMatrix();
    return transformBounds(boundsCache_.of(f ? f->sharedMesh : nullptr), world);
}

void MeshRenderer::submit(RenderDevice& device) {
    const MeshFilter* f = filter();
    if (!f || !f->sharedMesh) return;
    const MeshId id = device.meshFor(f->sharedMesh);
    submitMeshWithMaterials(device, id, *f->sharedMesh, sharedMaterials(), transform().localToWorldMatrix(),
                            sortingOrder);
}

} // namespace cb
