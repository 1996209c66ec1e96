#pragma once
// What one camera contributes to a frame: matrices, clear and the part of the target it
// covers. The engine's camera component fills one of these each frame; tests and tools
// can build one directly with the helpers.
#include "platform/engine/base/Math.h"

namespace cb {

enum class ClearMode { ColorAndDepth, DepthOnly, None };

struct CameraView {
    // World to camera space, the camera looking along +Z (left-handed, like the world).
    Mat4 view{1.0f};
    // Camera space to GL clip space (near plane at z = -1 in NDC).
    Mat4 projection{1.0f};
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    ClearMode clear = ClearMode::ColorAndDepth;
    // Part of the render target, in 0..1 of its width and height from the bottom-left.
    Rect viewport{0, 0, 1, 1};

    static CameraView perspective(Vec3 position, Quat rotation, float fovYDegrees, float aspect, float nearPlane,
                                  float farPlane);
    // halfHeight: half of the visible height in world units.
    static CameraView orthographic(Vec3 position, Quat rotation, float halfHeight, float aspect, float nearPlane,
                                   float farPlane);

    bool isOrthographic() const { return projection[2][3] == 0.0f; }
    Mat4 viewProjection() const { return projection * view; }
    // Camera pose recovered from the view matrix.
    Vec3 position() const;
    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;
};

// One directional light and a two-tone ambient (sky above, ground below): the whole
// lighting model of the toys.
struct LightSetup {
    // From the upper left, slightly in front, as the sprites paint it (docs/art-direction.md).
    Vec3 direction = glm::normalize(Vec3(0.35f, -0.75f, 0.55f)); // where the light travels
    Color color{1.0f, 0.96f, 0.90f, 1.0f};
    float intensity = 0.8f;
    Color ambient{0.62f, 0.64f, 0.72f, 1.0f};       // light arriving from above
    Color groundAmbient{0.50f, 0.46f, 0.50f, 1.0f}; // light arriving from below
};

} // namespace cb
