/*
 * Maps points between world space and screen pixels and builds the matrices for drawing. Both
 * directions pass through camera space, where z is the depth along the view, and scale by the same
 * half height and aspect, so they must change together. Enabling and disabling add the camera to
 * the world's list and take it out, and main() searches only that list.
 */
#include "platform/engine/core/Camera.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"

namespace cb {

Camera* Camera::main(const World& world) {
    for (Camera* c : world.cameras())
        if (c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

void Camera::onEnable() { world().addCamera(*this); }
void Camera::onDisable() { world().removeCamera(*this); }

Vec2 Camera::screenSize() const { return Vec2(world().screenSize()); }

float Camera::aspect() const {
    const Vec2 s = screenSize();
    return s.x / s.y;
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The pose holds only position and rotation, so the object's scale does not affect the view.
    const Mat4 pose = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::cameraSpacePoint(Vec2 screen, float depthAlongView) const {
    const Vec2 size = screenSize();
    // Pixels become -1..1 across the screen: x = 600 on a width of 800 gives 0.5.
    const Vec2 ndc = screen / size * 2.0f - 1.0f;
    if (orthographic) return {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, depthAlongView};
    // Half the view's height grows with depth: a 60 degree field of view at depth 10 gives about
    // 5.77.
    const float halfHeight = std::tan(fieldOfView * kDegToRad * 0.5f) * depthAlongView;
    return {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, depthAlongView};
}

Vec3 Camera::screenToWorldPoint(Vec3 screenPoint) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * cameraSpacePoint(Vec2(screenPoint), screenPoint.z);
}

Ray Camera::screenPointToRay(Vec3 screenPoint) const {
    const Transform& t = transform();
    const Vec3 nearPoint = cameraSpacePoint(Vec2(screenPoint), nearClipPlane);
    // Orthographic rays are parallel; perspective rays fan out from the camera's position, though
    // both start on the near plane.
    const Vec3 dir = orthographic ? Vec3(0, 0, 1) : glm::normalize(nearPoint);
    return {t.position() + t.rotation() * nearPoint, t.rotation() * dir};
}

Vec3 Camera::worldToScreenPoint(Vec3 worldPoint) const {
    const Transform& t = transform();
    const Vec3 p = glm::inverse(t.rotation()) * (worldPoint - t.position());
    const Vec2 size = screenSize();
    Vec2 ndc;
    if (orthographic) {
        ndc = {p.x / (orthographicSize * aspect()), p.y / orthographicSize};
    } else {
        const float halfHeight = std::tan(fieldOfView * kDegToRad * 0.5f) * p.z;
        // A point level with the camera has no projection, so the screen centre is returned
        // instead of dividing by almost zero.
        if (std::abs(halfHeight) < 1e-12f) return {size * 0.5f, p.z};
        ndc = {p.x / (halfHeight * aspect()), p.y / halfHeight};
    }
    return {(ndc + 1.0f) * 0.5f * size, p.z};
}

} // namespace cb
