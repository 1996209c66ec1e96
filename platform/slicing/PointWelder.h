#pragma once
// Gives points at bit-identical positions one id. Cut points of seam edges (duplicated
// vertices with the same position but other normals or UVs) are computed the same way on
// both sides of the seam, so exact equality is what joins them into one outline.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class PointWelder {
public:
    // Forgets every point and makes room for about `expectedPoints`.
    void reset(size_t expectedPoints);
    // The id of the point at `position`: an earlier id if one sits exactly there, else a new
    // one (ids count up from 0). Positive and negative zero are the same position.
    uint32_t weld(Vec3 position);
    // The id of the point at `position`, or kMissing.
    uint32_t find(Vec3 position) const;
    static constexpr uint32_t kMissing = 0xffffffffu;
    size_t size() const { return points_.size(); }

private:
    static constexpr uint32_t kEmpty = kMissing;
    void rehash(size_t capacity);
    size_t slotOf(Vec3 position) const;

    std::vector<Vec3> points_;
    std::vector<uint32_t> slots_;
};

} // namespace cb
