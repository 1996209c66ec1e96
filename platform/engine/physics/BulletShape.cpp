/*
 * Turns each kind of engine geometry into a Bullet shape with a centre and a volume. build() picks
 * the builder by geometry type; each builder checks its input first and returns an empty
 * BulletShape when it cannot be used. Sizes are clamped away from zero before they reach Bullet. A
 * mesh shape points into triangle data, and perhaps a wrapped base shape, that the same
 * BulletShape owns.
 */
#include "platform/engine/physics/BulletShape.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <cmath>
#include <numbers>

#include "platform/engine/base/Log.h"

namespace cb {
namespace {

// Bullet degenerates on zero extents; a thousandth of a millimetre is flat enough.
constexpr float kMinExtent = 1e-5f;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Zero and negative sizes both come out as a positive size of at least kMinExtent, so -2 gives 2
// and 0 gives 1e-5.
float extent(float v) { return std::max(std::abs(v), kMinExtent); }
// Keeps the sign so that a mirrored mesh stays mirrored; zero becomes +1e-5.
float signedExtent(float v) { return v < 0 ? -extent(v) : extent(v); }
btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }

float sphereVolume(float r) { return 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r; }

bool meshUsable(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangleCount() == 0) {
        logLine("physics: mesh collider has no triangles; it is left out");
        return false;
    }
    if (!mesh->isValid()) {
        logLine("physics: mesh collider data is damaged (index out of range); it is left out");
        return false;
    }
    return true;
}

} // namespace

BulletShape BulletShape::build(const ShapeGeometry& geometry) {
    // The choice is made at compile time per alternative. Whatever is not a box, sphere or capsule
    // falls to mesh(), so a new geometry type needs its own branch before the last else.
    return std::visit(
        [](const auto& g) -> BulletShape {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, BoxGeometry>)
                return box(g);
            else if constexpr (std::is_same_v<G, SphereGeometry>)
                return sphere(g);
            else if constexpr (std::is_same_v<G, CapsuleGeometry>)
                return capsule(g);
            else
                return mesh(g);
        },
        geometry);
}

btTransform BulletShape::centerOffset() const { return btTransform(btQuaternion::getIdentity(), bt(center_)); }

BulletShape BulletShape::box(const BoxGeometry& g) {
    BulletShape out;
    if (!finite(g.size) || !finite(g.center)) {
        logLine("physics: box collider size or centre is not a number; it is left out");
        return out;
    }
    // Bullet takes half extents. The clamp acts on the full size, so the thinnest box has a half
    // extent of 5e-6.
    const Vec3 half(extent(g.size.x) * 0.5f, extent(g.size.y) * 0.5f, extent(g.size.z) * 0.5f);
    out.shape_ = std::make_unique<btBoxShape>(bt(half)); // keeps its margin inside thin boxes
    out.center_ = g.center;
    // Eight times the product of the halves is the full volume: size (2, 1, 1) gives 8 * 1 * 0.5 *
    // 0.5 = 2.
    out.volume_ = 8 * half.x * half.y * half.z;
    return out;
}

BulletShape BulletShape::sphere(const SphereGeometry& g) {
    BulletShape out;
    if (!std::isfinite(g.radius) || !finite(g.center)) {
        logLine("physics: sphere collider radius or centre is not a number; it is left out");
        return out;
    }
    const float r = extent(g.radius);
    out.shape_ = std::make_unique<btSphereShape>(r);
    out.center_ = g.center;
    out.volume_ = sphereVolume(r);
    return out;
}

BulletShape BulletShape::capsule(const CapsuleGeometry& g) {
    BulletShape out;
    if (!std::isfinite(g.radius) || !std::isfinite(g.height) || !finite(g.center)) {
        logLine("physics: capsule collider size or centre is not a number; it is left out");
        return out;
    }
    int axis = g.axis;
    if (axis < 0 || axis > 2) {
        logLine("physics: capsule collider axis must be 0, 1 or 2; using 1 (y)");
        axis = 1;
    }
    const float r = extent(g.radius);
    // The height includes both caps, while Bullet wants only the cylinder between them. Height 2
    // with radius 0.5 leaves 1; height 0.5 with the same radius would give -0.5, so it is held at
    // 0 and the capsule becomes a sphere.
    const float cylinder = std::max(std::abs(g.height) - 2 * r, 0.0f);
    if (axis == 0)
        out.shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 1)
        out.shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
    else
        out.shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    out.center_ = g.center;
    out.volume_ = std::numbers::pi_v<float> * r * r * cylinder + sphereVolume(r);
    return out;
}

BulletShape BulletShape::mesh(const MeshGeometry& g) {
    BulletShape out;
    if (!finite(g.scale)) {
        logLine("physics: mesh collider scale is not a number; it is left out");
        return out;
    }
    if (!meshUsable(g.mesh)) return out;
    // Held on the heap, so the address Bullet keeps stays valid when the BulletShape itself is
    // moved.
    out.triangles_ = std::make_unique<btTriangleMesh>();
    const auto& p = g.mesh->positions;
    // Submeshes are merged into one triangle list; one or two indices left over at a submesh's end
    // are ignored.
    for (const auto& indices : g.mesh->submeshes)
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            out.triangles_->addTriangle(bt(p[indices[i]]), bt(p[indices[i + 1]]), bt(p[indices[i + 2]]));
    auto base = std::make_unique<btBvhTriangleMeshShape>(out.triangles_.get(), true);
    const Vec3 scale(signedExtent(g.scale.x), signedExtent(g.scale.y), signedExtent(g.scale.z));
    if (scale == Vec3(1)) {
        out.shape_ = std::move(base);
    } else {
        out.shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(base.get(), bt(scale));
        // The scaled shape keeps a pointer to the base, so the base must live on here. Moving the
        // unique_ptr does not change the address.
        out.meshBase_ = std::move(base);
    }
    btVector3 lo, hi;
    out.shape_->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // Triangles need not enclose a volume, so that of the bounding box stands in, with a floor
    // that keeps it above zero for flat meshes.
    out.volume_ = std::max(size.x() * size.y() * size.z(), kMinExtent);
    return out;
}

} // namespace cb
