#pragma once
// Math vocabulary of the engine: GLM types under engine names, and the conventions.
//
// Coordinates: Y up, cameras look along +Z (left-handed). Euler angles are in degrees and
// are applied Z first, then X, then Y. Screen points are pixels from the bottom-left
// corner; a screen point's z is a depth in world units in front of the camera.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace cb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

// Linear RGBA colour with components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    static Color fromHex(unsigned rgb, float alpha = 1.0f) {
        return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
    }
    Vec4 toVec4() const { return {r, g, b, a}; }
    static Color fromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    friend bool operator==(const Color&, const Color&) = default;
};

Color lerp(const Color& a, const Color& b, float t);

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat eulerToQuat(Vec3 degrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of eulerToQuat.
Vec3 quatToEuler(Quat q);
// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void encapsulate(Vec3 p) { min = glm::min(min, p); max = glm::max(max, p); }
};

// A half-line: origin and unit direction.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

// Screen or canvas rectangle: position of the bottom-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

} // namespace cb
