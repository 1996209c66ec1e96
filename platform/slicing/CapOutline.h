#pragma once
// The outline of a cut: the boundary edges a hull leaves on the cutting plane, chained into
// closed loops. Where an outline touches itself at a point, a part that turns the same way
// as the rest becomes a loop of its own (two areas meeting at a corner); a part that turns
// the other way (a hole touching the outline around it) stays in the loop, which then
// passes that point twice. A hole chained on its own but sharing a point with an outline is
// joined into it there the same way; sharing several, it parts the area into lobes. Only an
// outline larger than the hole can hold it: an island in the hole touching it stays apart.
// Edges that run both ways between the same two points (a hull touching the plane along an
// edge) cancel out; chains that do not close (an open mesh) are left out, so they get no cap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

// A directed boundary edge between two plane points, in the direction the hull's own
// triangle runs along it.
struct OutlineSegment {
    uint32_t from;
    uint32_t to;
};

class CapOutline {
public:
    // Rebuilds the outline from the hull's segments between `points` (positions in the
    // plane, one id per position: coincident points already welded). Everything returned
    // below stays valid until the next build.
    void build(const std::vector<glm::dvec2>& points, const std::vector<OutlineSegment>& segments);

    // Closed loops as runs of point ids in segment direction: loop i is
    // loopPoints()[loopStarts()[i] .. loopStarts()[i + 1]).
    const std::vector<uint32_t>& loopPoints() const { return loopPoints_; }
    const std::vector<uint32_t>& loopStarts() const { return loopStarts_; }
    size_t loopCount() const { return loopStarts_.size() - 1; }

private:
    void indexOutgoing(size_t pointCount);
    void cancelOpposites();
    uint32_t takeOutgoing(uint32_t point);
    void chainLoops(const std::vector<glm::dvec2>& points);
    void joinTouchingHoles(const std::vector<glm::dvec2>& points);
    void claimPoints(const std::vector<glm::dvec2>& points, uint32_t walk);
    void joinAt(uint32_t outerWalk, uint32_t holeWalk, uint32_t point);
    bool splitIntoLobes(uint32_t outerWalk, uint32_t holeWalk);
    void splitWalks(const std::vector<glm::dvec2>& points);
    void splitWalk(const std::vector<glm::dvec2>& points);
    void walksFromLoops();
    void addLoop(uint32_t begin, uint32_t end);

    std::vector<OutlineSegment> edges_; // zero-length ones dropped
    std::vector<uint32_t> outStart_;    // edges leaving point p: outEdges_[outStart_[p] .. outStart_[p + 1])
    std::vector<uint32_t> outEdges_;
    std::vector<uint32_t> cursor_;
    std::vector<uint8_t> used_;
    std::vector<std::vector<uint32_t>> walks_; // the closed walks, walkCount_ of them in use
    size_t walkCount_ = 0;
    std::vector<double> turns_; // per walk: twice its signed area
    std::vector<uint32_t> sharedAlongOuter_;
    std::vector<std::vector<uint32_t>> lobes_;
    std::vector<uint32_t> walk_;    // the closed walk being split into loops
    std::vector<uint32_t> stack_;   // its points not yet in a loop
    std::vector<uint32_t> placeOf_; // per point: its first place in stack_, or none
    std::vector<uint32_t> loopPoints_;
    std::vector<uint32_t> loopStarts_{0};
};

} // namespace cb
