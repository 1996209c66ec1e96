/*
 * Builds view and projection matrices from a camera pose and reads the pose back. The view is the
 * inverse of the pose, so inverting it again yields the camera's right, up and forward axes and
 * its position as columns 0 to 3.
 */
#include "platform/engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cb {

namespace {
Mat4 viewFromPose(Vec3 position, Quat rotation) {
    const Mat4 pose = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(pose);
}
} // namespace

CameraView CameraView::perspective(Vec3 position, Quat rotation, float fovYDegrees, float aspect, float nearPlane,
                                   float farPlane) {
    CameraView v;
    v.view = viewFromPose(position, rotation);
    // This projection puts 1 in [2][3], where the orthographic one leaves 0; isOrthographic()
    // tells them apart by that element.
    v.projection = glm::perspectiveLH_NO(fovYDegrees * kDegToRad, aspect, nearPlane, farPlane);
    return v;
}

CameraView CameraView::orthographic(Vec3 position, Quat rotation, float halfHeight, float aspect, float nearPlane,
                                    float farPlane) {
    CameraView v;
    v.view = viewFromPose(position, rotation);
    // Aspect is width over height: a half height of 5 at aspect 1.6 gives a half width of 8.
    const float halfWidth = halfHeight * aspect;
    v.projection = glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    return v;
}

Vec3 CameraView::position() const { return Vec3(glm::inverse(view)[3]); }
Vec3 CameraView::right() const { return glm::normalize(Vec3(glm::inverse(view)[0])); }
Vec3 CameraView::up() const { return glm::normalize(Vec3(glm::inverse(view)[1])); }
Vec3 CameraView::forward() const { return glm::normalize(Vec3(glm::inverse(view)[2])); }

} // namespace cb
