#pragma once
// A strip through a list of points, always turned towards the camera, of one width and
// colour (times the first material's "_Color"). Points are in world space, or in the
// object's space when useWorldSpace is false.
#include <vector>

#include "platform/engine/render/Renderer.h"

namespace cb {

class LineRenderer : public Renderer {
public:
    float width = 0.1f; // world units
    Color color{1, 1, 1, 1};
    bool loop = false; // joins the last point to the first
    bool useWorldSpace = true;

    int positionCount() const { return int(positions_.size()); }
    // New points start at the origin.
    void setPositionCount(int count);
    // Out of range: the origin.
    Vec3 getPosition(int index) const;
    // Out of range: ignored, with one log line per renderer.
    void setPosition(int index, Vec3 position);
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void submit(RenderDevice& device) override;

private:
    // The points in world space; only copies when they are local.
    const std::vector<Vec3>& worldPoints() const;

    std::vector<Vec3> positions_;
    mutable std::vector<Vec3> worldScratch_;
    bool warnedBadIndex_ = false;
};

} // namespace cb
