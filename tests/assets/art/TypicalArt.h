#pragma once
// The sprites a toy scene typically draws when it starts (a pop-it board's bubbles and
// dimples in six colours, press frames, plain shapes and two buttons): shared by the
// contact-sheet test and the start-up benchmark.
#include <vector>

#include "assets/art/SpriteKit.h"

namespace cb::typical_art {

inline std::vector<Sprite> spriteSet() {
    const Color colours[] = {Color::fromHex(0xff6fa8), Color::fromHex(0xffb347), Color::fromHex(0xffe066),
                             Color::fromHex(0x5fd9b5), Color::fromHex(0x6ec6ff), Color::fromHex(0xb388ff)};
    std::vector<Sprite> set;
    for (const Color& c : colours) set.push_back(SpriteKit::bubble(128, c));
    for (const Color& c : colours) set.push_back(SpriteKit::dimple(128, c));
    for (float press : {0.25f, 0.5f, 0.75f}) set.push_back(SpriteKit::bubbleFrame(128, colours[4], press));
    set.push_back(SpriteKit::circle(128, colours[1]));
    set.push_back(SpriteKit::ring(128, 16.0f, colours[5]));
    set.push_back(SpriteKit::roundedRect(IVec2(150, 100), 28.0f, colours[3]));
    set.push_back(SpriteKit::linearGradient(IVec2(150, 150), colours[5], colours[4], 24.0f));
    set.push_back(SpriteKit::radialGradient(150, Color(1, 1, 1), colours[0]));
    set.push_back(SpriteKit::softShadow(IVec2(110, 70), 20.0f, 20.0f));
    set.push_back(SpriteKit::highlight(128));
    set.push_back(SpriteKit::button(IVec2(150, 70), colours[0]));
    set.push_back(SpriteKit::button(IVec2(150, 70), colours[4]));
    return set;
}

} // namespace cb::typical_art
