// Meshes and planes made from fuzzer bytes. Solids (rounded boxes, tori, star prisms;
// turned, scaled, moved and dented) are cut up to eight times in a row, keeping one hull or
// the other, and every cut must pass the invariants the tests check. Raw meshes (any
// bits as positions, any indices) must never crash and must give valid hulls, finite
// wherever the mesh was.
#include "tests/platform/slicing/SliceFuzzCase.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/slicing.h"
#include "tests/platform/slicing/HullChecks.h"
#include "tests/platform/slicing/SliceTestMeshes.h"

namespace cb::slicetest {

// Every value is taken from the bytes in a fixed order: several reads among one call's
// arguments would run in whatever order the compiler picks, and a finding of the clang-built
// fuzzer would then be another case in a test built by gcc. Braced lists read left to right.
namespace {



float between(FuzzedDataProvider& in, float low, float high) {
    return in.ConsumeFloatingPointInRange<float>(low, high);
}

Vec3 direction(FuzzedDataProvider& in) {
    const Vec3 v{between(in, -1, 1), between(in, -1, 1), between(in, -1, 1)};
    return glm::dot(v, v) > 1e-6f ? v : Vec3(0, 1, 0);
}

Mesh roundedBoxFrom(FuzzedDataProvider& in) {
    const Vec3 size{between(in, 0.2f, 4), between(in, 0.2f, 4), between(in, 0.2f, 4)};
    const float smallest = std::min(size.x, std::min(size.y, size.z));
    const float radius = in.ConsumeBool() ? 0.0f : between(in, 0.02f, 0.45f) * smallest;
    const IVec3 flat{in.ConsumeIntegralInRange(1, 8), in.ConsumeIntegralInRange(1, 8),
                     in.ConsumeIntegralInRange(1, 8)};
    return roundedBox(size, radius, in.ConsumeIntegralInRange(1, 4), flat);
}

Mesh starPrismFrom(FuzzedDataProvider& in) {
    const int points = in.ConsumeIntegralInRange(3, 12);
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = 3.14159265f * float(i) / float(points);
        const float radius = i % 2 == 0 ? between(in, 0.5f, 1) : between(in, 0.1f, 1);
        outline.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return starPrism(outline, between(in, 0.05f, 3));
}

Mesh closedMesh(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return roundedBoxFrom(in);
    case 1: { // coarser or fatter tori twist into themselves: not a solid any more
        const float ring = between(in, 0.5f, 2);
        const float tube = between(in, 0.05f, 0.6f) * ring;
        const int around = in.ConsumeIntegralInRange(8, 24);
        return torus(ring, tube, around, in.ConsumeIntegralInRange(3, 16));
    }
    default:
        return starPrismFrom(in);
    }
}

// A small offset that depends on the position alone, so vertices at one position (seams)
// move alike and the mesh stays closed.
Vec3 dent(Vec3 p, float amount) {
    uint32_t h = std::bit_cast<uint32_t>(p.x) * 0x9e3779b1u ^ std::bit_cast<uint32_t>(p.y) * 0x85ebca77u ^
                 std::bit_cast<uint32_t>(p.z) * 0xc2b2ae3du;
    Vec3 offset;
    for (int k = 0; k < 3; ++k) {
        h ^= h >> 15;
        h *= 0x2c1b3c6du;
        offset[k] = (float(h >> 8) / float(1u << 24) - 0.5f) * amount;
    }
    return offset;
}

double shortestEdge(const Mesh& mesh) {
    double shortest = std::numeric_limits<double>::infinity();
    for (const auto& sub : mesh.submeshes)
        for (size_t t = 0; t < sub.size(); ++t) {
            const uint32_t next = sub[t % 3 == 2 ? t - 2 : t + 1];
            shortest = std::min(shortest, double(glm::distance(mesh.positions[sub[t]], mesh.positions[next])));
        }
    return shortest;
}

// Dents stay well below the shortest edge, so no triangle folds over and the mesh stays a
// solid.
void placeAndDent(Mesh& mesh, FuzzedDataProvider& in) {
    const Quat turn =
        glm::normalize(Quat{between(in, -1, 1), between(in, -1, 1), between(in, -1, 1), between(in, 0.1f, 1)});
    const float scale = between(in, 0.05f, 20);
    const Vec3 move{between(in, -50, 50), between(in, -50, 50), between(in, -50, 50)};
    const float amount = in.ConsumeBool() ? 0.0f : between(in, 0, 0.05f) * float(shortestEdge(mesh));
    for (Vec3& p : mesh.positions) p = move + turn * ((p + dent(p, amount)) * scale);
    for (Vec3& n : mesh.normals) n = turn * n;
    if (in.ConsumeBool()) {
        for (const Vec3& p : mesh.positions) mesh.colors.push_back(Color(p.x, p.y, p.z, 1));
    }
    mesh.recalculateBounds();
}

struct Plane {
    Vec3 point, normal;
};

Plane planeFor(const Mesh& mesh, FuzzedDataProvider& in) {
    const Bounds b = mesh.bounds();
    const size_t vertex = in.ConsumeIntegralInRange<size_t>(0, mesh.vertexCount() - 1);
    const Vec3 at = mesh.positions[vertex];
    const Vec3 normal = direction(in);
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return {b.center() +
                    b.size() * Vec3{between(in, -0.6f, 0.6f), between(in, -0.6f, 0.6f), between(in, -0.6f, 0.6f)},
                normal};
    case 1: { // axis-aligned, through a vertex: rows of vertices on the plane
        const int axis = in.ConsumeIntegralInRange(0, 2);
        Vec3 axisNormal(0);
        axisNormal[axis] = in.ConsumeBool() ? 1.0f : -1.0f;
        return {at, axisNormal};
    }
    case 2:
        return {at, normal}; // through a vertex
    case 3: {                // just beside a vertex: slivers
        const float extent = glm::length(b.size());
        return {at + glm::normalize(normal) * extent * between(in, -1e-4f, 1e-4f), normal};
    }
    default: { // through three vertices
        const Vec3 p1 = mesh.positions[in.ConsumeIntegralInRange<size_t>(0, mesh.vertexCount() - 1)];
        const Vec3 p2 = mesh.positions[in.ConsumeIntegralInRange<size_t>(0, mesh.vertexCount() - 1)];
        const Vec3 through = glm::cross(p1 - at, p2 - at);
        return {at, glm::dot(through, through) > 0 ? through : normal};
    }
    }
}

std::string cutClosedMeshes(FuzzedDataProvider& in) {
    Mesh piece = closedMesh(in);
    placeAndDent(piece, in);
    // Dents at the scale of float rounding could flatten a triangle; that is the mesh's fault.
    if (degenerateTriangles(piece) > 0 || !isClosed(piece)) return "";
    MeshSlicer slicer;
    const int cuts = in.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < cuts && in.remaining_bytes() > 0; ++i) {
        const Plane plane = planeFor(piece, in);
        std::optional<MeshSlice> cut = slicer.slice(piece, plane.point, plane.normal);
        if (!cut) continue;
        const std::string fault = cutFault(piece, *cut, plane.point, plane.normal);
        if (!fault.empty()) return fault + " at cut " + std::to_string(i);
        piece = std::move(in.ConsumeBool() ? cut->frontHull : cut->backHull);
    }
    return "";
}

float anyFloat(FuzzedDataProvider& in) { return std::bit_cast<float>(in.ConsumeIntegral<uint32_t>()); }

Vec3 anyVec3(FuzzedDataProvider& in) { return {anyFloat(in), anyFloat(in), anyFloat(in)}; }

std::string cutRawMeshes(FuzzedDataProvider& in) {
    Mesh mesh;
    const size_t n = in.ConsumeIntegralInRange<size_t>(1, 48);
    for (size_t i = 0; i < n; ++i) mesh.positions.push_back(in.ConsumeBool() ? anyVec3(in) : direction(in));
    if (in.ConsumeBool()) mesh.normals.assign(n - (in.ConsumeBool() ? 1 : 0), Vec3(0, 1, 0));
    if (in.ConsumeBool()) mesh.uvs.assign(n, Vec2(0.5f));
    mesh.submeshes.resize(in.ConsumeIntegralInRange(1, 3));
    for (auto& sub : mesh.submeshes) {
        const size_t count = in.ConsumeIntegralInRange<size_t>(0, 200);
        for (size_t i = 0; i < count; ++i) sub.push_back(in.ConsumeIntegralInRange<uint32_t>(0, uint32_t(n)));
    }
    const bool finiteInput = allFinite(mesh);
    MeshSlicer slicer;
    for (int i = 0; i < 3 && in.remaining_bytes() > 0; ++i) {
        const Vec3 point = in.ConsumeBool() ? anyVec3(in) : direction(in);
        const Vec3 normal = in.ConsumeBool() ? anyVec3(in) : direction(in);
        std::optional<MeshSlice> cut = slicer.slice(mesh, point, normal, in.ConsumeIntegralInRange(-1, 3));
        if (!cut) continue;
        for (const Mesh* hull : {&cut->frontHull, &cut->backHull}) {
            if (!hull->isValid()) return "raw mesh gave an invalid hull";
            if (finiteInput && !allFinite(*hull)) return "finite raw mesh gave a non-finite hull";
        }
        mesh = std::move(in.ConsumeBool() ? cut->frontHull : cut->backHull);
    }
    return "";
}

} // namespace

std::string sliceFuzzFault(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    return in.ConsumeIntegralInRange(0, 3) == 0 ? cutRawMeshes(in) : cutClosedMeshes(in);
}

} // namespace cb::slicetest
