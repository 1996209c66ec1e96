/*
 * Draws the soap game's shared pictures in code. Each function builds its sprite on the first call
 * and keeps it in a static local, so later calls return the same one. The coin and padlock are
 * painted shape by shape, later shapes covering earlier ones, while the backdrop is a plain
 * gradient.
 */
#include "scenes/SoapArt.h"

#include <memory>

#include "assets/art/ImagePainter.h"
#include "assets/art/SpriteKit.h"
#include "scenes/ShellUi.h"

namespace cb {

namespace {

SpritePtr painted(const char* name, const ImagePainter& painter, float pixelsPerUnit = 100) {
    // Filled in through a mutable pointer, as SpritePtr gives callers read-only access.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = painter.toImage();
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

} // namespace

// A minted coin lit from the upper left: a rim, a raised face and a star.
SpritePtr coinSprite() {
    static const SpritePtr sprite = [] {
        ImagePainter p(96, 96);
        const Vec2 c(48, 48);
        p.circle(c + Vec2(2, -3), 44, Paint::solid(Color(0.55f, 0.33f, 0.08f, 0.35f)), 6);
        p.circle(c, 43, Paint::linear({20, 86}, {76, 10}, Color::fromHex(0xffe27a), Color::fromHex(0xd9911c)));
        p.circle(c, 33, Paint::linear({24, 80}, {72, 16}, Color::fromHex(0xf2b233), Color::fromHex(0xffe08a)));
        p.circle(c, 27, Paint::linear({28, 76}, {70, 20}, Color::fromHex(0xffd45a), Color::fromHex(0xf0a52a)));
        // The second circle is shifted down and to the right, which leaves a bright sliver along
        // the upper left edge.
        p.crescent(c, 43, c + Vec2(5, -5), 41, Paint::solid(Color(1, 1, 1, 0.55f)), 1.5f);
        // At 96 pixels per unit the 96 pixel coin is one unit wide.
        return painted("Coin", p, 96);
    }();
    return sprite;
}

SpritePtr padlockSprite() {
    static const SpritePtr sprite = [] {
        ImagePainter p(72, 88);
        p.roundedRect({8, 2, 60, 50}, 12, Paint::solid(Color(0.2f, 0.22f, 0.34f, 0.25f)), 5);
        // The shackle is a full ring centred on the body's top edge at y 52. The body is painted
        // after it and hides the lower half.
        p.ring({36, 52}, 18, 8, Paint::solid(shellui::palette::muted));
        p.roundedRect({6, 6, 60, 46}, 11, Paint::linear({0, 52}, {0, 6}, Color::fromHex(0xf6c177), Color::fromHex(0xdb8a2e)));
        p.circle({36, 32}, 6, Paint::solid(shellui::palette::ink));
        p.roundedRect({33, 16, 6, 14}, 3, Paint::solid(shellui::palette::ink));
        return painted("Padlock", p);
    }();
    return sprite;
}

SpritePtr stageBackdropSprite() {
    static const SpritePtr sprite = std::make_shared<const Sprite>(
        SpriteKit::linearGradient(IVec2(16, 256), shellui::palette::blushBottom, shellui::palette::skyTop));
    return sprite;
}

} // namespace cb
