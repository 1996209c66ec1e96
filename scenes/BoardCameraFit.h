#pragma once
// Keeps a flat toy inside every portrait screen: on the board camera's object, it sets the
// orthographic size (and the camera's height) so that a toy of `size` world units around
// `centre` spans the screen's width less its side margins, and stays clear of the bands the
// home button and the banner take at the top and bottom, from 9:16 to 20:9 and on tablets.
// Follows the screen when its size changes.
#include "platform/engine.h"

namespace cb {

struct BoardFrame {
    static constexpr float kSideMargin = 0.06f; // of the width, each side
    static constexpr float kTopBand = 0.12f;    // of the height: home button and gear
    static constexpr float kBottomBand = 0.10f; // of the height: the banner

    float halfHeight = 1.0f; // the camera's orthographic size
    float cameraY = 0.0f;    // the camera's height that centres the toy between the bands
};

// The frame that fits a toy of `size` around `centre` on a screen of `screen` pixels.
BoardFrame fitBoard(Vec2 size, Vec2 centre, Vec2 screen);

class BoardCameraFit : public Component {
public:
    Vec2 size{1.0f};
    Vec2 centre{0.0f};

    void onCreate() override { fit(); }
    void onUpdate() override;

private:
    void fit();
    IVec2 fittedScreen_{0};
};

} // namespace cb
