#pragma once
// A perspective or orthographic camera looking along its object's +Z, with the whole screen
// as its viewport. Screen points are pixels from the bottom-left corner; a screen point's z
// is a depth in world units in front of the camera. The main camera is the camera on the
// first active object tagged "MainCamera".
#include "platform/engine/base/Math.h"
#include "platform/engine/core/Component.h"

namespace cb {

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;     // vertical, degrees
    float orthographicSize = 5.0f; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int depth = 0; // cameras draw in ascending depth

    // The main camera of the world, or nullptr.
    static Camera* main(const World& world);

    void onEnable() override;
    void onDisable() override;

    Vec2 screenSize() const;
    float aspect() const;
    Mat4 viewMatrix() const;       // world to camera space (+Z forward)
    Mat4 projectionMatrix() const; // camera space to clip space

    Vec3 screenToWorldPoint(Vec3 screenPoint) const;
    Ray screenPointToRay(Vec3 screenPoint) const;
    // x, y in pixels; z = depth in front of the camera (negative behind it).
    Vec3 worldToScreenPoint(Vec3 worldPoint) const;

private:
    Vec3 cameraSpacePoint(Vec2 screen, float depthAlongView) const;
};

} // namespace cb
