#pragma once
// The cap of a cut: the closed outlines a hull leaves on the cutting plane, triangulated in
// the plane. Triangles come wound the way the front hull needs them (running along each
// outline edge against the front hull's own triangle there); the back hull takes them
// reversed.
//
// Points lying off the plane by up to the slicer's on-plane distance can put a small loop
// (a face standing across the plane) on one line in the plane coordinates while it still
// spans a triangle in space. Such a loop is triangulated in plane coordinates of its own, so
// its edges still get their triangles and the hull stays closed.
#include <cstdint>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/slicing/CapOutline.h"
#include "platform/slicing/CapTriangulator.h"

namespace cb {

class CapBuilder {
public:
    // `points`: positions of the points on the plane, one id per position; `segments`: the
    // front hull's boundary edges between them. Afterwards triangles() holds the cap as point
    // id triples.
    void build(const std::vector<Vec3>& points, const std::vector<OutlineSegment>& segments, Vec3 normal);
    const std::vector<uint32_t>& triangles() const { return triangles_; }

    // The coordinate the cap's plane coordinates leave out: the normal's largest component.
    static int droppedAxis(Vec3 normal);
    // Two unit axes spanning the plane of `normal`; exact for axis-aligned normals.
    static void planeAxes(Vec3 normal, Vec3& u, Vec3& v);

private:
    void project(const std::vector<Vec3>& points, Vec3 normal);
    void reverseLoops();
    void coverFlatLoops(const std::vector<Vec3>& points);
    void coverFlatLoop(const std::vector<Vec3>& points, const uint32_t* loop, uint32_t count);

    CapOutline outline_;
    CapTriangulator triangulator_;
    std::vector<CapTriangulator::Point> points2d_;
    std::vector<uint32_t> reversed_;
    std::vector<CapTriangulator::Point> ownPoints2d_; // a flat loop's points in its own frame
    std::vector<uint32_t> flatLoops_, flatStarts_; // the loops the triangulator skipped
    std::vector<uint32_t> flatLoop_;
    std::vector<uint32_t> flatLoopStarts_;
    std::vector<uint32_t> triangles_;
};

} // namespace cb
