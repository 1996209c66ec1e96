#pragma once
// Triangulates the cross-section of a cut, given as closed loops of points in the cutting
// plane's 2D frame: counter-clockwise loops bound areas, clockwise loops are holes in the
// smallest counter-clockwise loop around them. A clockwise loop inside none (a speck of the
// section float rounding turned inside out), or one no bridge reaches, is covered by
// clockwise triangles.
//
// A convex outline (the common cross-section of a bar) is zipped, O(n): its two sides from
// one end to the other are joined by triangles taken in order along its longer extent, so a
// later cut across the cap crosses a few triangles rather than a whole fan of them.
// Otherwise, and should zipping fail, flat faces' long runs of (nearly) collinear points are
// set aside first, so the work is done on the corners only: a fan when the corners form a
// convex polygon, ear clipping with bridged holes otherwise. The set-aside points are then
// put back by fanning each triangle edge that carried a run from the vertex opposite it. In
// every case each outline point stays a triangle vertex, so the cap shares every edge with
// the hull around it.
//
// Points hold float values, so every orientation test is exact. Every triangle must turn
// counter-clockwise; if one does not (float noise on very short outline edges can fool the
// flatness test), the area is done again by ear clipping, setting aside only exactly
// collinear points. An outline that float rounding has folded over itself somewhere cannot
// be covered by counter-clockwise triangles alone; there the second try covers the rest
// anyway, so every outline edge still gets its triangle and the hull stays closed.
#include <cstdint>
#include <vector>

#include "platform/engine/base/Math.h"

namespace cb {

class CapTriangulator {
public:
    using Point = glm::dvec2; // holding float values

    // `points`: 2D positions by point id. Loop i is loopPoints[loopStarts[i] ..
    // loopStarts[i + 1]). Appends triangles as point id triples to `triangles`, each running
    // along its loop edges the way the loop does. Loops without area are skipped, and so
    // are parts without area that a loop touching itself parts off or leaves: those are
    // listed in flatLoopPoints() / flatLoopStarts() (in the same form) until the next call.
    void triangulate(const std::vector<Point>& points, const std::vector<uint32_t>& loopPoints,
                     const std::vector<uint32_t>& loopStarts, std::vector<uint32_t>& triangles);
    const std::vector<uint32_t>& flatLoopPoints() const { return flatLoops_; }
    const std::vector<uint32_t>& flatLoopStarts() const { return flatLoopStarts_; }

    // Signed area of a loop of `count` point ids, positive when counter-clockwise.
    static double signedArea(const std::vector<Point>& points, const uint32_t* loop, uint32_t count);

private:
    // A corner of a ring; the points between it and the next corner are
    // runs_[runBegin .. runEnd).
    struct Node {
        uint32_t point, prev, next, runBegin, runEnd;
    };
    // A loop as a ring of nodes; its points are runs_[base .. base + count).
    struct Ring {
        uint32_t first, size;
        double area;
        uint32_t base, count;
    };
    struct Run {
        uint32_t begin = 0, end = 0;
        bool empty() const { return begin == end; }
    };

    void separateTouchingParts(const std::vector<uint32_t>& loopPoints, const std::vector<uint32_t>& loopStarts);
    bool isSliver(const uint32_t* loop, uint32_t count) const;
    bool isFlat(uint32_t a, uint32_t b, uint32_t c) const;
    void addRing(const uint32_t* loop, uint32_t count, double area);
    void keepCorners(uint32_t base, uint32_t count);
    Ring makeRing(uint32_t base, uint32_t count, double area);
    Ring finerRing(const Ring& ring);
    int ringContaining(const Ring& hole) const;
    bool ringContains(const Ring& ring, Point p) const;
    void triangulateArea(const Ring& outer, const std::vector<uint32_t>& holes);
    void coverInsideOut(Ring ring);
    void leaveHolesApartIfLessInward(const Ring& outer, size_t start);
    double inwardArea(size_t start) const;
    void clipWithHoles(Ring outer, const std::vector<Ring>& holes);
    bool isConvex(const Ring& ring) const;
    bool isConvexLoop(const uint32_t* loop, uint32_t count) const;
    bool zip(const uint32_t* loop, uint32_t count);
    bool emitIfLeft(uint32_t a, uint32_t b, uint32_t c);
    void fan(const Ring& ring);
    void markRing(uint32_t first, bool marked);
    bool joinAtSharedPoint(Ring& outer, const Ring& hole);
    void separateAtTouches(uint32_t first);
    void swapWaysOn(uint32_t a, uint32_t b);
    bool bridgeHole(Ring& outer, const Ring& hole);
    uint32_t bridgeTarget(const Ring& outer, uint32_t holeNode) const;
    uint32_t copyFacing(const Ring& outer, uint32_t node, Point toward) const;
    bool sectorContains(uint32_t node, Point p) const;
    void splice(uint32_t outerNode, uint32_t holeNode);
    void clipEars(uint32_t first, uint32_t size);
    void coverTwoCorners(uint32_t first);
    bool isEar(uint32_t node) const;
    bool crossesEar(uint32_t node) const;
    void clip(uint32_t node);
    uint32_t flattestCorner(uint32_t first, bool convexOnly) const;
    void emit(uint32_t a, uint32_t b, uint32_t c, Run ab, Run bc, Run ca);
    Run runOf(uint32_t node) const { return {nodes_[node].runBegin, nodes_[node].runEnd}; }
    Point at(uint32_t point) const { return (*points_)[point]; }
    Point nodeAt(uint32_t node) const { return at(nodes_[node].point); }

    const std::vector<Point>* points_ = nullptr;
    std::vector<uint32_t>* triangles_ = nullptr;
    size_t dropped_ = 0;
    bool secondTry_ = false;
    double flatTurn_ = 0; // sine of the turn below which a point is set aside as flat
    std::vector<Node> nodes_;
    std::vector<uint32_t> runs_; // each ring's loop, rotated to start at a corner
    std::vector<uint32_t> corners_;
    std::vector<Ring> rings_;
    std::vector<uint32_t> loops_, loopStarts_;        // the loops, touching parts apart and last
    std::vector<uint32_t> touching_[2], touchingStarts_[2]; // while they are parted: others, slivers
    std::vector<uint32_t> placeOf_;                   // per point: its place in the loop being parted
    size_t sliversFrom_ = 0;                          // the first sliver loop
    std::vector<uint8_t> touchPoint_;                 // per point: 2 where loops touch
    std::vector<bool> sliverRing_;                    // per ring of a loop
    std::vector<double> areas_;                       // per loop
    std::vector<uint32_t> flatLoops_, flatLoopStarts_; // the loops skipped for having no area
    std::vector<uint32_t> reversedLoop_;
    std::vector<int> owner_; // per ring: the area a hole belongs to, -1 for areas and orphans
    std::vector<Ring> holeRings_;
    std::vector<Ring> unjoined_;        // holes of the last area no bridge reached
    std::vector<uint32_t> joinedTriangles_; // the holes joined in, while they are tried apart
    std::vector<Ring> joinedUnjoined_;
    std::vector<uint32_t> nodeOfPoint_; // while holes are joined: a node of each outline point
    std::vector<uint32_t> touches_;     // hole nodes at points the ring passed already
    std::vector<uint32_t> ringNodes_;
    std::vector<uint8_t> inPart_; // per node
    std::vector<Ring> parts_;     // the rings the touches part the area into
};

} // namespace cb
