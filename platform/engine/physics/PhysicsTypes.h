#pragma once
// Vocabulary shared by the 3D and 2D physics servers and their components: body kinds,
// force modes, freeze constraints, layer masks and poses. Units: metres, kilograms,
// seconds, radians (angles given to the servers), radians per second.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/base/Math.h"

namespace cb {

enum class BodyType { Dynamic, Kinematic, Static };

// How a force or torque changes a body:
//  Force          continuous, in newtons (newton-metres), integrated over the next step;
//  Acceleration   continuous, mass (inertia) ignored, integrated over the next step;
//  Impulse        at once, in newton-seconds, divided by mass (inertia);
//  VelocityChange at once, the velocity (angular velocity) changes by exactly the vector,
//                 whatever the mass and inertia.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class ForceMode2D { Force, Impulse };

// Freeze flags of a 3D body, in world axes; combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint32_t(a) & uint32_t(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (uint32_t(set) & uint32_t(flag)) != 0;
}

// Layers are 0..31; a mask has bit n set for layer n. Shapes on the ignore-ray-cast layer
// are skipped by ray and point casts with the default mask.
namespace PhysicsLayers {
inline constexpr int IgnoreRaycast = 2;
inline constexpr uint32_t All = ~0u;
inline constexpr uint32_t DefaultRaycast = ~(1u << IgnoreRaycast);
inline constexpr bool inMask(int layer, uint32_t mask) { return ((mask >> layer) & 1u) != 0; }
} // namespace PhysicsLayers

inline constexpr float kDefaultMaxAngularVelocity = 7.0f;
inline constexpr float kDefaultAngularDrag = 0.05f;
// A drag of less than nothing (or not a number) is no drag.
inline float dragAmount(float drag) { return std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f; }

// A ray "without limit" still needs an end: it is cut where it leaves everything in the world.
inline constexpr float kUnlimitedDistance = 3.4e38f;

// How a collider's surface meets another: Coulomb friction and bounciness (restitution,
// 0 = dead, 1 = a perfect bounce). In 3D two surfaces in contact combine by product, so a
// grippy felt (1) under a grippy ball (1) grips fully, while the default (0.5 on 0.5) is a
// quarter; in 2D the frictions combine by geometric mean and the larger bounciness wins.
struct PhysicsSurface {
    float friction = 0.5f;
    float bounciness = 0.0f;
    friend bool operator==(const PhysicsSurface&, const PhysicsSurface&) = default;
};
inline constexpr PhysicsSurface kDefaultSurface2D{.friction = 0.4f, .bounciness = 0.0f};

// Negative or not-a-number values raised to 0, bounciness capped at 1.
inline PhysicsSurface usableSurface(PhysicsSurface surface) {
    const auto atLeastZero = [](float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; };
    return {atLeastZero(surface.friction), std::min(atLeastZero(surface.bounciness), 1.0f)};
}

// Position and rotation of a 3D body or shape.
struct BodyPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// Position and rotation (radians, counter-clockwise about +Z) of a 2D body or shape.
struct BodyPose2D {
    Vec2 position{0};
    float angle = 0;
};

} // namespace cb
