/*
 * Bakes weighted blend shapes into a copy of a mesh: the arrays are copied, the deltas of each
 * usable shape are added on top, and normals and bounds are then brought up to date. out must not
 * be the base mesh itself, because its shapes are cleared before the base's are read.
 */
#include "platform/engine/render/BlendShapes.h"

#include <algorithm>

namespace cb {

namespace {
void addScaled(std::vector<Vec3>& target, const std::vector<Vec3>& deltas, float scale) {
    if (deltas.size() != target.size()) return;
    for (size_t i = 0; i < target.size(); ++i) target[i] += deltas[i] * scale;
}
} // namespace

void applyBlendShapes(const Mesh& base, std::span<const float> weights, Mesh& out) {
    out.name = base.name;
    out.positions = base.positions;
    out.normals = base.normals;
    out.uvs = base.uvs;
    out.colors = base.colors;
    out.submeshes = base.submeshes;
    out.blendShapes.clear();
    bool normalsMoved = false;
    const size_t shapes = std::min(weights.size(), base.blendShapes.size());
    for (size_t k = 0; k < shapes; ++k) {
        const BlendShape& shape = base.blendShapes[k];
        const float scale = weights[k] / 100.0f;
        if (scale == 0.0f || shape.deltaPositions.size() != base.positions.size()) continue;
        addScaled(out.positions, shape.deltaPositions, scale);
        if (!shape.deltaNormals.empty() && out.normals.size() == shape.deltaNormals.size()) {
            addScaled(out.normals, shape.deltaNormals, scale);
            normalsMoved = true;
        }
    }
    // Added deltas change a normal's length, so normals are normalized once after the last shape;
    // one that cancels to almost nothing points up instead.
    if (normalsMoved)
        for (Vec3& n : out.normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0);
    out.recalculateBounds();
}

} // namespace cb
