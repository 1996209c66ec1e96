#pragma once
// The sprites of the button board, drawn at scene start: the panel they sit on, the push
// button's sinking flip-book, the on/off key's two looks and the springy buttons' bounce.
// Sizes are world units; the springy frames are drawn in near-white so that each button's
// renderer colour tints the shared frames.
//
// Pure functions: callable from any thread.
#include <vector>

#include "platform/engine/resources/Image.h"

namespace cb {

struct ButtonBoardArt {
    static constexpr float kPushDiameter = 2.7f;
    static constexpr Vec2 kOnOffSize{2.9f, 1.75f};
    static constexpr float kSpringyDiameter = 1.45f;

    static SpritePtr panel(Vec2 size, Color colour);
    // `frames` frames from up (first) to fully down (last).
    static std::vector<SpritePtr> pushButtonFrames(int frames, Color cap);
    // [0] held down (lit), [1] released.
    static std::vector<SpritePtr> onOffSprites(Color key);
    // The squash from rest to flat, `frames` frames.
    static std::vector<SpritePtr> springyPressFrames(int frames);
    // From flat back up through an overshoot and a smaller dip to rest.
    static std::vector<SpritePtr> springyReleaseFrames();
};

} // namespace cb
