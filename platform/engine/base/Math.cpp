/*
 * Converts between Euler angles and rotations, builds look rotations and blends colours. Both
 * Euler functions rest on the same product, Ry * Rx * Rz, so changing the order in one breaks the
 * round trip.
 */
#include "platform/engine/base/Math.h"

#include <cmath>

namespace cb {

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat eulerToQuat(Vec3 degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which this turns into 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

Vec3 quatToEuler(Quat q) {
    // R = Ry * Rx * Rz; row 1 column 2 of R is -sin(x).
    const Mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = -m[2][1];
    float x, y, z;
    // Near x = ±90 degrees, y and z turn about the same axis, so z is set to 0 and y takes the
    // whole turn.
    if (std::abs(sx) > 0.99999f) {
        x = std::copysign(90.0f, sx);
        y = std::atan2(-m[0][2], m[0][0]) * kRadToDeg;
        z = 0.0f;
    } else {
        x = std::asin(sx) * kRadToDeg;
        y = std::atan2(m[2][0], m[2][2]) * kRadToDeg;
        z = std::atan2(m[0][1], m[1][1]) * kRadToDeg;
    }
    return {wrapDegrees(x), wrapDegrees(y), wrapDegrees(z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so another axis stands in: X for
    // forward (0, 1, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    Mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

} // namespace cb
