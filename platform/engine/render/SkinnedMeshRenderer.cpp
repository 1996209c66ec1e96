/*
 * Draws a mesh deformed by this renderer's own blend shape weights. Setting a weight only stores
 * it and marks the blend as stale; the work waits until drawnMesh() is next asked for. bounds(),
 * submit() and currentMesh() all go through drawnMesh(), so they agree on the same geometry.
 */
#include "platform/engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/BlendShapes.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderDevice.h"

namespace cb {

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    // Both limits count: weights_ grows only as weights are set, and may outlast a mesh that had
    // more shapes.
    return index >= 0 && size_t(index) < weights_.size() && index < blendShapeCount() ? weights_[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        if (!warnedBadIndex_)
            logLine("SkinnedMeshRenderer on " + gameObject().name() + ": no blend shape " + std::to_string(index));
        warnedBadIndex_ = true;
        return;
    }
    if (weights_.size() <= size_t(index)) weights_.resize(size_t(index) + 1, 0.0f);
    const float clamped = std::clamp(weight, 0.0f, 100.0f);
    if (weights_[size_t(index)] == clamped) return;
    weights_[size_t(index)] = clamped;
    weightsChanged_ = true;
}

bool SkinnedMeshRenderer::anyWeight() const {
    // Weights left over from a mesh with more shapes are not counted.
    const size_t shapes = std::min(weights_.size(), size_t(blendShapeCount()));
    return std::any_of(weights_.begin(), weights_.begin() + std::ptrdiff_t(shapes), [](float w) { return w != 0.0f; });
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::drawnMesh() const {
    if (!sharedMesh || !anyWeight()) return sharedMesh;
    const std::shared_ptr<const Mesh> base = sharedMesh;
    const Mesh& data = *base;
    if (!blended_) blended_ = std::make_shared<Mesh>();
    // The blend is redone only for new weights, another mesh or a new version of the same mesh;
    // otherwise the last result is returned. The copy is overwritten in place, so earlier holders
    // of it see the new shape.
    if (weightsChanged_ || !refersTo(blendedFrom_, base) || blendedVersion_ != data.version()) {
        applyBlendShapes(data, weights_, *blended_);
        blendedFrom_ = base;
        blendedVersion_ = data.version();
        weightsChanged_ = false;
    }
    return blended_;
}

// The raw pointer stays valid because sharedMesh or blended_ still holds the mesh; do not keep it
// past a change of either.
const Mesh* SkinnedMeshRenderer::currentMesh() const { return drawnMesh().get(); }

Bounds SkinnedMeshRenderer::bounds() const {
    return transformBounds(boundsCache_.of(drawnMesh()), transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::submit(RenderDevice& device) {
    const std::shared_ptr<const Mesh> mesh = drawnMesh();
    if (!mesh) return;
    submitMeshWithMaterials(device, device.meshFor(mesh), *mesh, sharedMaterials(), transform().localToWorldMatrix(),
                            sortingOrder);
}

} // namespace cb
