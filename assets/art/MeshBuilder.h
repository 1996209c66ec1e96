#pragma once
// Accumulates the vertices and triangles of one mesh while a procedural shape is made, with
// the building blocks the mesh kit shares: surfaces of revolution, walls along a 2D loop
// and flat caps. Winding rule of the engine: a triangle (a, b, c) faces the side that
// cross(b - a, c - a) points to; that side is its outside.
//
// Flat pieces lie in the XZ plane: a 2D point (x, y) becomes (x, height, y), so a
// counter-clockwise loop stays counter-clockwise seen from above (+Y).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/resources/Mesh.h"

namespace cb {

// One point of the profile of a surface of revolution around the Y axis: `position` is
// (distance from the axis, height), `normal` the outward normal in the same plane, `v` the
// texture coordinate along the profile. A point at distance 0 is a pole.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
    float v = 0.0f;
};

enum class LatheUv {
    Around,  // u runs around the axis, v along the profile
    TopDown, // projected from above, the widest ring filling 0..1
};

// The builder owns the mesh until build() hands it over; one thread at a time.
class MeshBuilder {
public:
    // Adds a vertex and returns its index.
    uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
    // Adds a triangle facing the side cross(b - a, c - a) points to.
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Adds the quad a-b-c-d (corners in order around it) as two triangles facing the side
    // cross(b - a, c - a) points to.
    void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    // Revolves the profile around the Y axis. The surface faces the right-hand side of the
    // profile's direction in the (distance, height) plane: a profile going up at a positive
    // distance faces away from the axis. Seam vertices share their positions exactly.
    void addLathe(std::span<const ProfilePoint> profile, int segments, LatheUv uv);

    // Upright walls from height y0 to y1 along a closed 2D loop, facing the right-hand side
    // of the loop's direction (outwards for a counter-clockwise outline, into the hole for
    // a clockwise one). Corners sharper than creaseDegrees get split normals.
    void addWalls(std::span<const Vec2> loop, float y0, float y1, float creaseDegrees);

    // A flat cap at `height` over 2D points and counter-clockwise triangles of them, facing
    // +Y when `facingUp`, else -Y. Texture coordinates map `uvArea` to 0..1.
    void addCap(std::span<const Vec2> points, std::span<const uint32_t> triangles, float height, bool facingUp,
                Rect uvArea);

    uint32_t vertexCount() const { return uint32_t(mesh_.positions.size()); }

    // Hands the mesh over with its bounds set; the builder is empty afterwards.
    MeshPtr build(std::string name);

private:
    Mesh mesh_ = emptyMesh();
    static Mesh emptyMesh();
    void addLatheBand(uint32_t lower, uint32_t upper, int segments, bool lowerIsPole, bool upperIsPole);
};

// Position of ring point `index` of `segments` around the Y axis at unit distance, as
// (x, z); index `segments` gives exactly the point of index 0.
Vec2 ringDirection(int index, int segments);

} // namespace cb
