#pragma once
// The outline of a cut: the boundary edges a hull leaves on the cutting plane, chained into
// closed loops that pass each point once (an outline touching itself at a point becomes two
// loops there). Edges that run both ways between the same two points (a hull touching the
// plane along an edge) cancel out; chains that do not close (an open mesh) are left out, so
// they get no cap.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cb {

// A directed boundary edge between two plane points, in the direction the hull's own
// triangle runs along it.
struct OutlineSegment {
    uint32_t from;
    uint32_t to;
};

class CapOutline {
public:
    // Rebuilds the outline from the hull's segments between points 0 .. pointCount - 1, one
    // id per position (coincident points already welded). Everything returned below stays
    // valid until the next build.
    void build(size_t pointCount, const std::vector<OutlineSegment>& segments);

    // Closed loops as runs of point ids in segment direction: loop i is
    // loopPoints()[loopStarts()[i] .. loopStarts()[i + 1]).
    const std::vector<uint32_t>& loopPoints() const { return loopPoints_; }
    const std::vector<uint32_t>& loopStarts() const { return loopStarts_; }
    size_t loopCount() const { return loopStarts_.size() - 1; }

private:
    void indexOutgoing(size_t pointCount);
    void cancelOpposites();
    uint32_t takeOutgoing(uint32_t point);
    void chainLoops();
    void addSimpleLoops();
    void addLoop(uint32_t begin, uint32_t end);

    std::vector<OutlineSegment> edges_; // zero-length ones dropped
    std::vector<uint32_t> outStart_;    // edges leaving point p: outEdges_[outStart_[p] .. outStart_[p + 1])
    std::vector<uint32_t> outEdges_;
    std::vector<uint32_t> cursor_;
    std::vector<uint8_t> used_;
    std::vector<uint32_t> walk_;    // the closed walk being split into loops
    std::vector<uint32_t> stack_;   // its points not yet in a loop
    std::vector<uint32_t> placeOf_; // per point: its place in stack_, or none
    std::vector<uint32_t> loopPoints_;
    std::vector<uint32_t> loopStarts_{0};
};

} // namespace cb
