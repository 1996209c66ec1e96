#pragma once
// Engine-internal: a Bullet collision shape built from engine geometry, owning the triangle
// data a mesh shape points into (Bullet keeps pointers, so the data must outlive the shape).
#include <btBulletDynamicsCommon.h>
#include <memory>

#include "platform/engine/physics/PhysicsWorld3D.h"

namespace cb {

class BulletShape {
public:
    BulletShape() = default;
    // Unusable geometry (not finite, an empty or damaged mesh) gives an empty shape and a log line.
    static BulletShape build(const ShapeGeometry& geometry);

    explicit operator bool() const { return shape_ != nullptr; }
    btCollisionShape* shape() const { return shape_.get(); }
    // Where the geometry's centre lies in the shape's frame.
    btTransform centerOffset() const;
    float volume() const { return volume_; }

private:
    static BulletShape box(const BoxGeometry& g);
    static BulletShape sphere(const SphereGeometry& g);
    static BulletShape capsule(const CapsuleGeometry& g);
    static BulletShape mesh(const MeshGeometry& g);

    // Declared so that the shape goes first, then the mesh it wraps, then the triangles.
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> meshBase_;
    std::unique_ptr<btCollisionShape> shape_;
    Vec3 center_{0};
    float volume_ = 0;
};

} // namespace cb
