/*
 * Stores the points of a line and hands them to the device as one strip, converted to world space
 * when they are local. The box from bounds() and the strip from submit() both come from
 * worldPoints(), so they agree. The conversion is redone on each call, so a moved object needs no
 * invalidation.
 */
#include "platform/engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/RenderDevice.h"

namespace cb {

void LineRenderer::setPositionCount(int count) { positions_.resize(size_t(std::max(0, count)), Vec3(0)); }

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vec3(0);
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) {
        positions_[size_t(index)] = position;
        return;
    }
    if (!warnedBadIndex_)
        logLine("LineRenderer on " + gameObject().name() + ": no position " + std::to_string(index) + " of " +
                std::to_string(positionCount()));
    warnedBadIndex_ = true;
}

// The result refers to positions_ or to the scratch buffer, which the next call refills, so read
// it before asking again or changing the points.
const std::vector<Vec3>& LineRenderer::worldPoints() const {
    if (useWorldSpace) return positions_;
    const Mat4& world = transform().localToWorldMatrix();
    worldScratch_.resize(positions_.size());
    std::transform(positions_.begin(), positions_.end(), worldScratch_.begin(),
                   [&](Vec3 p) { return Vec3(world * Vec4(p, 1.0f)); });
    return worldScratch_;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vec3>& points = worldPoints();
    if (points.empty()) return {transform().position(), transform().position()};
    Bounds box{points.front(), points.front()};
    for (const Vec3& p : points) box.encapsulate(p);
    // The strip can turn any way, so half its width is added on each axis: width 0.1 grows the box
    // by 0.05 per side.
    const Vec3 margin(width * 0.5f);
    return {box.min - margin, box.max + margin};
}

void LineRenderer::submit(RenderDevice& device) {
    if (positions_.size() < 2) return;
    device.submitLine(worldPoints(), width, modulate(color, materialTint()), sortingOrder, loop);
}

} // namespace cb
