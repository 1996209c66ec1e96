#pragma once
// Keeps a 3D toy seen by a perspective table camera as wide on every portrait screen as on
// 9:16: on screens narrower than that (up to 20:9) it widens the vertical field of view so the
// horizontal one stays the design's; on wider ones (tablets) the design's vertical field of
// view stands. Follows the screen when its size changes.
#include "platform/engine.h"

namespace cb {

class TableCameraFit : public Component {
public:
    static constexpr float kDesignAspect = 9.0f / 16.0f;
    float fieldOfView = 50; // vertical, in degrees, at the design's aspect and wider

    // The vertical field of view that keeps the design's horizontal one at `aspect` (width / height).
    static float fittedFieldOfView(float designFieldOfView, float aspect);

    void onStart() override { fit(); }
    void onUpdate() override;

private:
    void fit();
    IVec2 fittedScreen_{0};
};

} // namespace cb
