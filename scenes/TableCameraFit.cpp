/*
 * Compares the screen size on each update with the one last fitted, and recomputes the camera's
 * field of view when they differ.
 */
#include "scenes/TableCameraFit.h"

#include <algorithm>
#include <cmath>

namespace cb {

float TableCameraFit::fittedFieldOfView(float designFieldOfView, float aspect) {
    const float designHalf = std::tan(glm::radians(designFieldOfView) * 0.5f);
    // A design of 50 degrees becomes about 60.5 at an aspect of 0.45; at 0.75 the larger design
    // half wins and 50 stays.
    const float needed = designHalf * kDesignAspect / std::max(aspect, 0.01f);
    return glm::degrees(2.0f * std::atan(std::max(designHalf, needed)));
}

void TableCameraFit::onUpdate() {
    if (world().screenSize() != fittedScreen_) fit();
}

void TableCameraFit::fit() {
    Camera* camera = getComponent<Camera>();
    if (!camera) return;
    // Recorded only once a camera is found, so without one the next update tries again.
    fittedScreen_ = world().screenSize();
    camera->fieldOfView = fittedFieldOfView(fieldOfView, float(fittedScreen_.x) / float(std::max(fittedScreen_.y, 1)));
}

} // namespace cb
