/*
 * Builds closed meshes from a few numbers by computing vertices and joining them into the
 * triangles of one submesh. The box, prism and torus add vertices through addVertex and hand index
 * triples to addFacing, which settles the winding from an outward direction, so the loops need not
 * care about corner order. The soap bar only picks cell counts for the rounded box. Bounds are
 * recalculated last, once all positions are in.
 */
#include "SliceTestMeshes.h"

#include <cmath>

namespace cb::slicetest {

namespace {

// Adds (a, b, c) wound so that it faces `outward`.
void addFacing(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const std::vector<Vec3>& p = mesh.positions;
    // A negative dot product means the triangle faces inwards; swapping two corners turns it
    // round. Zero keeps the given order.
    if (glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), outward) < 0) std::swap(b, c);
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {a, b, c});
}

uint32_t addVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return uint32_t(mesh.vertexCount() - 1);
}

// Grid coordinates along one axis: rounded band, flat part, rounded band. The band's steps
// make equal angles; the ends are exactly -half and +half so faces meet bit for bit.
std::vector<float> axisSteps(float half, float radius, int arcSteps, int flatSteps) {
    // With half 1, radius 0.25, arcSteps 2 and flatSteps 2, inner is 0.75 and the band holds 0.75
    // + 0.25 * tan(22.5 degrees), about 0.854. The result is -1, -0.854, -0.75, 0, 0.75, 0.854, 1:
    // 2 * arcSteps + flatSteps + 1 values.
    const float inner = half - radius;
    std::vector<float> band; // strictly between inner and half
    if (radius > 0)
        for (int j = 1; j < arcSteps; ++j)
            band.push_back(inner + radius * std::tan(float(j) * 0.7853982f / float(arcSteps)));
    std::vector<float> steps{-half};
    for (auto it = band.rbegin(); it != band.rend(); ++it) steps.push_back(-*it);
    // Without rounding inner equals half, so the flat part leaves out its two ends; they would
    // repeat -half and half and make triangles without area.
    const int firstFlat = radius > 0 ? 0 : 1, lastFlat = radius > 0 ? flatSteps : flatSteps - 1;
    for (int i = firstFlat; i <= lastFlat; ++i) steps.push_back(-inner + 2 * inner * float(i) / float(flatSteps));
    steps.insert(steps.end(), band.begin(), band.end());
    steps.push_back(half);
    return steps;
}

} // namespace

Mesh roundedBox(Vec3 size, float radius, int arcSteps, IVec3 flatSteps) {
    Mesh mesh;
    mesh.name = "rounded box";
    mesh.submeshes.resize(1);
    const Vec3 half = size * 0.5f;
    const Vec3 inner = half - Vec3(radius);
    std::vector<float> steps[3];
    for (int a = 0; a < 3; ++a) steps[a] = axisSteps(half[a], radius, arcSteps, flatSteps[a]);
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float sign : {1.0f, -1.0f}) {
            Vec3 outward(0);
            outward[axis] = sign;
            const uint32_t base = uint32_t(mesh.vertexCount());
            const size_t nu = steps[u].size(), nv = steps[v].size();
            for (size_t j = 0; j < nv; ++j) {
                for (size_t i = 0; i < nu; ++i) {
                    Vec3 q;
                    q[axis] = sign * half[axis];
                    q[u] = steps[u][i];
                    q[v] = steps[v][j];
                    // q lies on the sharp box, core is the nearest point of the box shrunk by the
                    // radius. Going from core towards q by exactly the radius lands on the rounded
                    // surface. With radius 0 both coincide and there is no direction to normalise,
                    // hence outward and q itself.
                    const Vec3 core = glm::clamp(q, -inner, inner);
                    const Vec3 normal = radius > 0 ? glm::normalize(q - core) : outward;
                    const Vec3 position = radius > 0 ? core + normal * radius : q;
                    addVertex(mesh, position, normal, Vec2(float(i) / float(nu - 1), float(j) / float(nv - 1)));
                }
            }
            for (size_t j = 0; j + 1 < nv; ++j) {
                for (size_t i = 0; i + 1 < nu; ++i) {
                    const uint32_t p00 = base + uint32_t(j * nu + i), p10 = p00 + 1;
                    const uint32_t p01 = p00 + uint32_t(nu), p11 = p01 + 1;
                    addFacing(mesh, p00, p10, p11, outward);
                    addFacing(mesh, p00, p11, p01, outward);
                }
            }
        }
    }
    mesh.recalculateBounds();
    return mesh;
}

Mesh soapBar(int triangles) {
    const Vec3 size(4.0f, 1.2f, 2.4f);
    const float areaSum = size.x * size.y + size.y * size.z + size.z * size.x;
    // The box has a surface of 2 * areaSum and two triangles per cell, so triangles = 4 * areaSum
    // * perUnit squared. For 2000 that is about 5.38 cells per unit: cells (22, 6, 13), arcSteps
    // 2, flat (18, 2, 9) and 1984 triangles.
    const float perUnit = std::sqrt(float(triangles) / (4.0f * areaSum));
    const IVec3 cells = glm::max(IVec3(glm::round(size * perUnit)), IVec3(6));
    // Each rounded end takes a third of the smallest cell count at most, so at least a third stays
    // flat and flat never reaches 0.
    const int arcSteps = std::max(1, std::min(cells.x, std::min(cells.y, cells.z)) / 3);
    const IVec3 flat = cells - IVec3(2 * arcSteps);
    Mesh bar = roundedBox(size, 0.25f, arcSteps, flat);
    bar.name = "soap bar";
    return bar;
}

Mesh starPrism(const std::vector<Vec2>& outline, float depth) {
    Mesh mesh;
    mesh.name = "prism";
    mesh.submeshes.resize(1);
    const size_t n = outline.size();
    for (float z : {depth * 0.5f, -depth * 0.5f}) {
        const Vec3 outward(0, 0, z > 0 ? 1.0f : -1.0f);
        const uint32_t centre = addVertex(mesh, Vec3(0, 0, z), outward, Vec2(0.5f));
        for (size_t i = 0; i < n; ++i) addVertex(mesh, Vec3(outline[i], z), outward, outline[i]);
        for (size_t i = 0; i < n; ++i)
            addFacing(mesh, centre, centre + 1 + uint32_t(i), centre + 1 + uint32_t((i + 1) % n), outward);
    }
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n];
        // The edge turned a quarter clockwise, which points outwards on a counter-clockwise
        // outline: (1, 0) to (0, 1) gives (1, 1). Neighbouring points must differ, or there is no
        // length to normalise.
        const Vec3 outward(b.y - a.y, a.x - b.x, 0);
        const Vec3 normal = glm::normalize(outward);
        const uint32_t top0 = addVertex(mesh, Vec3(a, depth * 0.5f), normal, Vec2(0, 1));
        const uint32_t top1 = addVertex(mesh, Vec3(b, depth * 0.5f), normal, Vec2(1, 1));
        const uint32_t bottom0 = addVertex(mesh, Vec3(a, -depth * 0.5f), normal, Vec2(0, 0));
        const uint32_t bottom1 = addVertex(mesh, Vec3(b, -depth * 0.5f), normal, Vec2(1, 0));
        addFacing(mesh, top0, top1, bottom1, outward);
        addFacing(mesh, top0, bottom1, bottom0, outward);
    }
    mesh.recalculateBounds();
    return mesh;
}

Mesh torus(float ringRadius, float tubeRadius, int around, int across) {
    Mesh mesh;
    mesh.name = "torus";
    mesh.submeshes.resize(1);
    for (int i = 0; i < around; ++i) {
        const float a = 6.2831853f * float(i) / float(around);
        const Vec3 ring(std::cos(a), 0, std::sin(a));
        for (int j = 0; j < across; ++j) {
            const float b = 6.2831853f * float(j) / float(across);
            const Vec3 normal = ring * std::cos(b) + Vec3(0, std::sin(b), 0);
            addVertex(mesh, ring * ringRadius + normal * tubeRadius, normal,
                      Vec2(float(i) / float(around), float(j) / float(across)));
        }
    }
    // Wraps round both ways, so the last ring joins the first on shared vertices: 8 by 3 segments
    // give 24 vertices and 48 triangles.
    auto index = [&](int i, int j) { return uint32_t((i % around) * across + (j % across)); };
    for (int i = 0; i < around; ++i) {
        for (int j = 0; j < across; ++j) {
            const uint32_t p00 = index(i, j), p10 = index(i + 1, j), p01 = index(i, j + 1), p11 = index(i + 1, j + 1);
            const Vec3 outward = mesh.normals[p00] + mesh.normals[p11];
            addFacing(mesh, p00, p10, p11, outward);
            addFacing(mesh, p00, p11, p01, outward);
        }
    }
    mesh.recalculateBounds();
    return mesh;
}

} // namespace cb::slicetest
