#include "platform/slicing/CapBuilder.h"

#include <cmath>

namespace cb {

void CapBuilder::planeAxes(Vec3 normal, Vec3& u, Vec3& v) {
    const Vec3 a = glm::abs(normal);
    const Vec3 away = a.x <= a.y && a.x <= a.z ? Vec3(1, 0, 0) : a.y <= a.z ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    u = glm::normalize(glm::cross(normal, away));
    v = glm::cross(normal, u);
}

void CapBuilder::build(const std::vector<Vec3>& points, const std::vector<OutlineSegment>& segments, Vec3 normal) {
    triangles_.clear();
    project(points, normal);
    outline_.build(points2d_, segments);
    if (outline_.loopCount() == 0) return;
    reverseLoops();
    triangulator_.triangulate(points2d_, reversed_, outline_.loopStarts(), triangles_);
    coverFlatLoops(points);
}

// Plane coordinates: the two coordinates across the normal's largest component, taken over
// unchanged. Orientation tests on them are then exact, and a triangle is flat in them exactly
// when its 3D corners are collinear.
int CapBuilder::droppedAxis(Vec3 normal) {
    const Vec3 a = glm::abs(normal);
    return a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
}

void CapBuilder::project(const std::vector<Vec3>& points, Vec3 normal) {
    const int drop = droppedAxis(normal);
    const int first = (drop + 1) % 3, second = (drop + 2) % 3;
    points2d_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) points2d_[i] = {double(points[i][first]), double(points[i][second])};
}

// The loops run along the front hull's edges; the cap runs against them. The largest loop
// surrounds an area, so mirroring the frame until it runs clockwise makes every reversed
// area loop counter-clockwise and every reversed hole clockwise, whatever the mesh's winding.
void CapBuilder::reverseLoops() {
    const std::vector<uint32_t>& loops = outline_.loopPoints();
    const std::vector<uint32_t>& starts = outline_.loopStarts();
    double largest = 0;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const double area = CapTriangulator::signedArea(points2d_, loops.data() + starts[i], starts[i + 1] - starts[i]);
        if (std::abs(area) > std::abs(largest)) largest = area;
    }
    if (largest > 0)
        for (CapTriangulator::Point& p : points2d_) p.y = -p.y;
    reversed_.resize(loops.size());
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        for (uint32_t k = starts[i], back = starts[i + 1] - 1; k < starts[i + 1]; ++k, --back)
            reversed_[k] = loops[back];
}

// The triangulator skips loops without area (whole ones, or the parts a loop touching
// itself leaves); those that have area in space get it here.
void CapBuilder::coverFlatLoops(const std::vector<Vec3>& points) {
    flatLoops_ = triangulator_.flatLoopPoints(); // covering a loop triangulates again
    flatStarts_ = triangulator_.flatLoopStarts();
    for (size_t i = 0; i + 1 < flatStarts_.size(); ++i)
        coverFlatLoop(points, flatLoops_.data() + flatStarts_[i], flatStarts_[i + 1] - flatStarts_[i]);
}

// The loop's own plane coordinates leave out the largest component of its area vector (Newell's
// normal), in which it has the most area; the triangulator then covers it whichever way it runs.
void CapBuilder::coverFlatLoop(const std::vector<Vec3>& points, const uint32_t* loop, uint32_t count) {
    const glm::dvec3 origin(points[loop[0]]);
    glm::dvec3 area(0);
    for (uint32_t i = 0, j = count - 1; i < count; j = i++)
        area += glm::cross(glm::dvec3(points[loop[j]]) - origin, glm::dvec3(points[loop[i]]) - origin);
    if (area == glm::dvec3(0)) return; // on one line in space as well: nothing to cover
    const int drop = droppedAxis(Vec3(area));
    const int first = (drop + 1) % 3, second = (drop + 2) % 3;
    ownPoints2d_.resize(points.size());
    for (uint32_t k = 0; k < count; ++k) {
        const Vec3& p = points[loop[k]];
        ownPoints2d_[loop[k]] = {double(p[first]), double(p[second])};
    }
    flatLoop_.assign(loop, loop + count);
    flatLoopStarts_.assign({0, count});
    triangulator_.triangulate(ownPoints2d_, flatLoop_, flatLoopStarts_, triangles_);
}

} // namespace cb
