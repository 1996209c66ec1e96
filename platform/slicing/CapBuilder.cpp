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

} // namespace cb
