#include "scenes/BoardCameraFit.h"

#include <algorithm>

namespace cb {

BoardFrame fitBoard(Vec2 size, Vec2 centre, Vec2 screen) {
    const float aspect = screen.x / std::max(screen.y, 1.0f);
    const float usableWidth = 1.0f - 2.0f * BoardFrame::kSideMargin;
    const float usableHeight = 1.0f - BoardFrame::kTopBand - BoardFrame::kBottomBand;
    BoardFrame frame;
    frame.halfHeight = std::max(size.x / (2.0f * aspect * usableWidth), size.y / (2.0f * usableHeight));
    // The middle of the free area lies this far above the middle of the screen, in halves of
    // the screen's height; the camera moves the other way.
    const float freeMiddle = BoardFrame::kBottomBand - BoardFrame::kTopBand;
    frame.cameraY = centre.y - freeMiddle * frame.halfHeight;
    return frame;
}

void BoardCameraFit::onUpdate() {
    if (world().screenSize() != fittedScreen_) fit();
}

void BoardCameraFit::fit() {
    Camera* camera = getComponent<Camera>();
    if (!camera) return;
    fittedScreen_ = world().screenSize();
    const BoardFrame frame = fitBoard(size, centre, Vec2(fittedScreen_));
    camera->orthographicSize = frame.halfHeight;
    Vec3 position = transform().position();
    position.y = frame.cameraY;
    transform().setPosition(position);
}

} // namespace cb
