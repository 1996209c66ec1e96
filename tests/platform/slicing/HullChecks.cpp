#include "HullChecks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>

namespace cb::slicetest {

namespace {

using DVec3 = glm::dvec3;

template <typename Visit> void forEachTriangle(const Mesh& mesh, size_t submesh, Visit visit) {
    const std::vector<uint32_t>& idx = mesh.submeshes[submesh];
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
        visit(DVec3(mesh.positions[idx[t]]), DVec3(mesh.positions[idx[t + 1]]), DVec3(mesh.positions[idx[t + 2]]));
}

template <typename Visit> void forEachTriangle(const Mesh& mesh, Visit visit) {
    for (size_t s = 0; s < mesh.submeshes.size(); ++s) forEachTriangle(mesh, s, visit);
}

using PositionKey = std::array<uint32_t, 3>;
PositionKey keyOf(Vec3 p) {
    p += Vec3(0.0f);
    return {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)};
}

bool finite(float f) { return std::isfinite(f); }

} // namespace

// Measured from one of the mesh's own points: from the origin, the terms of a small mesh far
// away would be as large as the cube of its distance and cancel down to their rounding.
double volumeOf(const Mesh& mesh) {
    if (mesh.positions.empty()) return 0;
    const DVec3 o(mesh.positions.front());
    double sixTimes = 0;
    forEachTriangle(mesh, [&](DVec3 a, DVec3 b, DVec3 c) { sixTimes += glm::dot(a - o, glm::cross(b - o, c - o)); });
    return sixTimes / 6;
}

double areaOf(const Mesh& mesh, size_t submesh) {
    double twice = 0;
    forEachTriangle(mesh, submesh, [&](DVec3 a, DVec3 b, DVec3 c) { twice += glm::length(glm::cross(b - a, c - a)); });
    return twice / 2;
}

bool isClosed(const Mesh& mesh) {
    std::map<std::pair<PositionKey, PositionKey>, int> balance;
    for (const auto& sub : mesh.submeshes) {
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            for (int k = 0; k < 3; ++k) {
                const PositionKey from = keyOf(mesh.positions[sub[t + k]]),
                                  to = keyOf(mesh.positions[sub[t + (k + 1) % 3]]);
                if (from < to)
                    ++balance[{from, to}];
                else
                    --balance[{to, from}];
            }
        }
    }
    return std::all_of(balance.begin(), balance.end(), [](const auto& entry) { return entry.second == 0; });
}

size_t degenerateTriangles(const Mesh& mesh) {
    size_t count = 0;
    forEachTriangle(mesh, [&](DVec3 a, DVec3 b, DVec3 c) {
        const DVec3 n = glm::cross(b - a, c - a);
        if (n.x == 0 && n.y == 0 && n.z == 0) ++count;
    });
    return count;
}

bool allFinite(const Mesh& mesh) {
    for (const Vec3& p : mesh.positions)
        if (!finite(p.x) || !finite(p.y) || !finite(p.z)) return false;
    for (const Vec3& n : mesh.normals)
        if (!finite(n.x) || !finite(n.y) || !finite(n.z)) return false;
    for (const Vec2& uv : mesh.uvs)
        if (!finite(uv.x) || !finite(uv.y)) return false;
    for (const Color& c : mesh.colors)
        if (!finite(c.r) || !finite(c.g) || !finite(c.b) || !finite(c.a)) return false;
    return true;
}

double areaNotFacing(const Mesh& mesh, size_t submesh, Vec3 outward) {
    double twice = 0;
    forEachTriangle(mesh, submesh, [&](DVec3 a, DVec3 b, DVec3 c) {
        const DVec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, DVec3(outward)) <= 0) twice += glm::length(n);
    });
    return twice / 2;
}

double areaAlong(const Mesh& mesh, size_t submesh, Vec3 outward) {
    double twice = 0;
    forEachTriangle(mesh, submesh, [&](DVec3 a, DVec3 b, DVec3 c) { twice += glm::dot(glm::cross(b - a, c - a), DVec3(outward)); });
    return twice / 2;
}

double farthestFromPlane(const Mesh& mesh, size_t submesh, Vec3 point, Vec3 normal) {
    double farthest = 0;
    for (uint32_t i : mesh.submeshes[submesh])
        farthest = std::max(farthest, std::abs(glm::dot(DVec3(mesh.positions[i]) - DVec3(point), DVec3(normal))));
    return farthest;
}

double outlineLength(const Mesh& mesh, size_t submesh) {
    std::map<std::pair<PositionKey, PositionKey>, std::pair<int, double>> balance;
    const std::vector<uint32_t>& sub = mesh.submeshes[submesh];
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = mesh.positions[sub[t + k]], b = mesh.positions[sub[t + (k + 1) % 3]];
            const PositionKey from = keyOf(a), to = keyOf(b);
            auto& entry = from < to ? balance[{from, to}] : balance[{to, from}];
            entry.first += from < to ? 1 : -1;
            entry.second = glm::distance(DVec3(a), DVec3(b));
        }
    }
    double length = 0;
    for (const auto& [edge, entry] : balance) length += std::abs(entry.first) * entry.second;
    return length;
}

double largestCoordinate(const Mesh& mesh) {
    float largest = 0;
    for (const Vec3& p : mesh.positions) largest = std::max({largest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    return largest;
}

float onPlaneDistanceOf(const Mesh& mesh) {
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Vec3& p : mesh.positions) low = glm::min(low, p), high = glm::max(high, p);
    const Vec3 span = high - low;
    return MeshSlicer::onPlaneDistance(float(largestCoordinate(mesh)), std::max({span.x, span.y, span.z}));
}

double sectionArea(const Mesh& mesh, Vec3 point, Vec3 normal, bool onPlaneInFront) {
    // Distances and crossing points in the slicer's own float arithmetic: a plane grazing a
    // face puts distances near float noise, and the crossings along its long edges then move
    // with every rounding; the measure is there to find missing or extra pieces of cap.
    const Vec3 unit = glm::normalize(normal);
    const float offset = glm::dot(unit, point), onPlane = onPlaneDistanceOf(mesh);
    auto distance = [&](Vec3 p) { return unit.x * p.x + unit.y * p.y + unit.z * p.z - offset; };
    auto inFront = [&](float d) { return d > onPlane || (d >= -onPlane && onPlaneInFront); };
    const DVec3 n(unit), origin(point);
    const DVec3 u = glm::normalize(glm::cross(n, std::abs(n.x) < 0.9 ? DVec3(1, 0, 0) : DVec3(0, 1, 0)));
    const DVec3 v = glm::cross(n, u);
    double twice = 0;
    forEachTriangle(mesh, [&](DVec3 a, DVec3 b, DVec3 c) {
        const Vec3 corner[3] = {Vec3(a), Vec3(b), Vec3(c)};
        glm::dvec2 leaving{}, entering{};
        int crossings = 0;
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = corner[k], q = corner[(k + 1) % 3];
            const float dp = distance(p), dq = distance(q);
            const bool pFront = inFront(dp), qFront = inFront(dq);
            if (pFront == qFront) continue;
            const Vec3 front = pFront ? p : q, back = pFront ? q : p;
            const float dFront = pFront ? dp : dq, dBack = pFront ? dq : dp;
            Vec3 x = std::abs(dFront) <= onPlane ? front : std::abs(dBack) <= onPlane ? back : Vec3(0);
            if (std::abs(dFront) > onPlane && std::abs(dBack) > onPlane)
                x = front + (back - front) * (dFront / (dFront - dBack));
            const DVec3 at = DVec3(x) - origin;
            (pFront ? leaving : entering) = {glm::dot(at, u), glm::dot(at, v)};
            ++crossings;
        }
        if (crossings == 2) twice += leaving.x * entering.y - leaving.y * entering.x;
    });
    return std::abs(twice) / 2;
}

std::string cutFault(const Mesh& mesh, const MeshSlice& cut, Vec3 point, Vec3 normal) {
    const Vec3 n = glm::normalize(normal);
    const size_t cap = mesh.submeshCount();
    const double size = largestCoordinate(mesh), onPlane = onPlaneDistanceOf(mesh);
    for (const Mesh* hull : {&cut.frontHull, &cut.backHull}) {
        const std::string which = hull == &cut.frontHull ? "front hull " : "back hull ";
        if (!hull->isValid()) return which + "invalid";
        if (!allFinite(*hull)) return which + "not finite";
        if (!isClosed(*hull)) return which + "not closed";
        if (degenerateTriangles(*hull) > 0) return which + "has degenerate triangles";
        if (hull->submeshCount() != cap + 1) return which + "has no cap submesh";
        // On the plane within the on-plane distance, plus the weld of close outline points.
        if (farthestFromPlane(*hull, cap, point, n) > onPlane + 2e-6 * size) return which + "cap off the plane";
    }
    const double area = areaOf(cut.frontHull, cap), outline = outlineLength(cut.frontHull, cap);
    // The area the on-plane snap can shift: the snap distance either way along every outline
    // edge, twice over where an outline and a hole lie within it of each other (a cut
    // grazing a surface) and cross.
    const double snapped = 4 * onPlane * outline;
    const double areaTolerance = 1e-5 * std::max(area, 0.01 * size * size) + snapped;
    if (std::abs(areaOf(cut.backHull, cap) - area) > 1e-9 * area) return "caps differ in area";
    // Only slivers may lean the wrong way: the cap is as flat as the snap makes it.
    if (areaNotFacing(cut.frontHull, cap, -n) > areaTolerance) return "front cap faces inwards";
    if (areaNotFacing(cut.backHull, cap, n) > areaTolerance) return "back cap faces inwards";
    const double whole = volumeOf(mesh), front = volumeOf(cut.frontHull), back = volumeOf(cut.backHull);
    // Float positions hold a hull's volume only to within its surface times their rounding: a
    // sliver thinner than that (a needle's tip cut off, its cut points welded) may close flat.
    auto rounding = [&](const Mesh& hull) {
        double surface = 0;
        for (size_t s = 0; s < hull.submeshCount(); ++s) surface += areaOf(hull, s);
        return surface * size * 0x1p-23;
    };
    if (front <= -rounding(cut.frontHull) || back <= -rounding(cut.backHull) || (front <= 0 && back <= 0))
        return "a hull without volume";
    if (std::abs(front + back - whole) > 1e-5 * std::max(whole, 0.01 * size * size * size) + snapped * size)
        return "volumes do not add up";
    // A hull thinner than the on-plane distance (a wafer off a face lying almost in the plane)
    // has a section only as well defined as that distance.
    if (std::min(front, back) < onPlane * area) return "";
    // Measured from the normal the slicer was given, which it normalizes once: normalized
    // twice, it can differ in its last bit, and so can the side of a vertex lying just at the
    // on-plane distance, which moves a cap grazing a face by whole triangles. The cap counts
    // with its area along the normal, as the section does: where float rounding folds the
    // outline, the inward area allowed above is covered once more the right way round, and
    // its plain area would count that fold twice over.
    const double net = areaAlong(cut.frontHull, cap, -n);
    const double sectionError = std::min(std::abs(net - sectionArea(mesh, point, normal, true)),
                                         std::abs(net - sectionArea(mesh, point, normal, false)));
    if (sectionError > areaTolerance) return "cap area differs from the section";
    return "";
}

} // namespace cb::slicetest
