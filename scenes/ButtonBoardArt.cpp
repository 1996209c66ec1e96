/*
 * Draws the button board's sprites by layering soft-edged shapes from back to front: shadow, base,
 * side wall, face, then highlights. World sizes become pixels at one fixed density, and finish
 * stamps that density on the sprite so the art returns to its world size. Each canvas is larger
 * than the part it shows, to leave room for shadow or bounce. The recipe names given to ArtCache
 * carry the numbers the drawing depends on, so a new input that changes the picture must join the
 * name as well.
 */
#include "scenes/ButtonBoardArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"
#include "assets/art/Shades.h"

namespace cb {

namespace {

constexpr float kPixelsPerUnit = 90.0f;
using namespace shades;

SpritePtr finish(const std::string& name, const ImagePainter& painter) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = painter.toImage();
    sprite->pixelsPerUnit = kPixelsPerUnit;
    return sprite;
}

int pixels(float units) { return int(std::lround(units * kPixelsPerUnit)); }

// The push button at press p (0 up, 1 down): a brushed steel bezel, the cap's side wall
// showing below it while it stands up, and the cap sinking, darkening and losing its shadow.
SpritePtr pushButtonFrame(Color cap, float p, int index) {
    return ArtCache::sprite(recipeName("PushButton", {cap.r, cap.g, cap.b, cap.a, p, float(index)}), [&] {
        const int side = pixels(ButtonBoardArt::kPushDiameter * 1.12f);
        ImagePainter painter(side, side);
        const Vec2 c(float(side) * 0.5f);
        const float bezel = float(pixels(ButtonBoardArt::kPushDiameter)) * 0.5f;
        // Canvas y grows upward, so a negative offset drops the shadow below the bezel.
        painter.circle(c + Vec2(0, -bezel * 0.06f), bezel * 1.02f, Paint::solid(withAlpha(kBlack, 0.30f)), bezel * 0.14f);
        painter.circle(c, bezel, Paint::linear(c + Vec2(-bezel, bezel), c + Vec2(bezel, -bezel), Color::fromHex(0xf4f6f8),
                                               Color::fromHex(0x8e959e)), 1.2f);
        // Odd steps alone are visible: faint lines at 0.828, 0.884 and 0.94 of the bezel's radius,
        // outside the well at 0.80.
        for (int ring = 0; ring < 7; ++ring)
            painter.ring(c, bezel * (0.80f + 0.028f * float(ring)), 1.0f, Paint::solid(withAlpha(kWhite, ring % 2 ? 0.18f : 0.0f)),
                         1.0f, BlendMode::Atop);
        const float well = bezel * 0.80f;
        painter.circle(c, well, Paint::radial(c + Vec2(0, well * 0.3f), well, Color::fromHex(0x2b2f36), Color::fromHex(0x464b54)),
                       1.2f);
        const float r = well * 0.86f;
        // Fully up, the cap is raised by a fifth of its radius, about 16.7 pixels for r = 83.6.
        // The face moves up by 0.55 of that and the wall hangs 0.45 of it below the centre; at p =
        // 1 both sit on the centre and the face hides the wall.
        const float lift = r * 0.20f * (1 - p);
        const Vec2 top = c + Vec2(0, lift * 0.55f);
        painter.circle(c + Vec2(0, -r * 0.05f), r * (1.0f + 0.04f * (1 - p)), Paint::solid(withAlpha(kBlack, 0.45f * (1 - p) + 0.1f)),
                       r * 0.12f);
        // Painted before the face, so just the crescent below the face stays visible as the side
        // wall.
        painter.circle(top - Vec2(0, lift), r, Paint::solid(darken(cap, 0.22f)), 1.2f);
        const Color face = darken(cap, 0.1f * p);
        painter.circle(top, r, Paint::radial(top + r * Vec2(-0.3f, 0.35f), r * 1.5f, lighten(face, 0.35f), darken(face, 0.08f)),
                       1.2f);
        painter.ring(top, r * 0.72f, r * 0.05f, Paint::solid(withAlpha(darken(face, 0.16f), 0.35f)), r * 0.05f, BlendMode::Atop);
        painter.ellipse(top + r * Vec2(-0.32f, 0.42f), r * Vec2(0.36f, 0.18f), 35.0f,
                        Paint::solid(withAlpha(kWhite, 0.55f - 0.25f * p)), r * 0.14f, BlendMode::Atop);
        return finish("push" + std::to_string(index), painter);
    });
}

// The power mark: a ring open at the top and a bar through the gap.
void powerMark(ImagePainter& painter, Vec2 centre, float radius, Color ink, Color face) {
    // The gap is not cut out but painted over in the face colour, so the caller must pass the
    // colour that lies behind the mark. The patch runs from the centre to 1.4 radii up, past the
    // ring's outer edge; the bar comes last to stand in it.
    painter.ring(centre, radius, radius * 0.26f, Paint::solid(ink), 1.2f);
    painter.roundedRect({centre.x - radius * 0.42f, centre.y, radius * 0.84f, radius * 1.4f}, radius * 0.1f,
                        Paint::solid(face), 1.2f);
    painter.roundedRect({centre.x - radius * 0.13f, centre.y - radius * 0.05f, radius * 0.26f, radius * 1.25f},
                        radius * 0.13f, Paint::solid(ink), 1.2f);
}

SpritePtr onOffLook(Color key, bool held) {
    return ArtCache::sprite(recipeName("OnOff", {key.r, key.g, key.b, key.a, held ? 1.0f : 0.0f}), [&] {
        const Vec2 size(float(pixels(ButtonBoardArt::kOnOffSize.x)), float(pixels(ButtonBoardArt::kOnOffSize.y)));
        const float margin = size.y * 0.14f;
        ImagePainter painter(int(size.x + margin * 2), int(size.y + margin * 2));
        const Rect body{margin, margin, size.x, size.y};
        const float corner = size.y * 0.30f;
        // Height of the visible side wall: with a body 158 pixels high it is about 17 when
        // released and 5 when held.
        const float depth = held ? size.y * 0.03f : size.y * 0.11f;
        painter.roundedRect({body.x, body.y - depth * 0.6f, body.width, body.height}, corner,
                            Paint::solid(withAlpha(kBlack, held ? 0.18f : 0.32f)), size.y * 0.12f);
        painter.roundedRect(body, corner, Paint::solid(Color::fromHex(0x3a3f47)), 1.2f);
        const Rect keyRect{body.x + size.y * 0.07f, body.y + size.y * 0.07f, body.width - size.y * 0.14f,
                           body.height - size.y * 0.14f};
        painter.roundedRect(keyRect, corner * 0.8f, Paint::solid(darken(key, 0.24f)), 1.2f);
        // The face's bottom edge rises by the depth while its top edge stays put, which bares a
        // strip of the darker key below it.
        const Rect face{keyRect.x, keyRect.y + depth, keyRect.width, keyRect.height - depth};
        const Color faceColour = held ? darken(key, 0.072f) : key;
        painter.roundedRect(face, corner * 0.8f,
                            Paint::linear({0, face.y}, {0, face.y + face.height}, darken(faceColour, 0.04f), lighten(faceColour, 0.2f)),
                            1.2f);
        const Vec2 mark = face.center();
        const Color ink = held ? Color::fromHex(0x7dffb0) : withAlpha(Color::fromHex(0x4a5058), 0.9f);
        if (held) painter.circle(mark, face.height * 0.42f, Paint::solid(withAlpha(Color::fromHex(0x7dffb0), 0.35f)), face.height * 0.22f);
        powerMark(painter, mark, face.height * 0.22f, ink, faceColour);
        // A sheen on the upper half, transparent at the middle and strongest at the top edge; Atop
        // keeps it inside what is already painted.
        painter.roundedRect(face, corner * 0.8f,
                            Paint::linear({0, face.y + face.height * 0.5f}, {0, face.y + face.height}, withAlpha(kWhite, 0),
                                          withAlpha(kWhite, held ? 0.10f : 0.28f)),
                            1.2f, BlendMode::Atop);
        return finish(held ? "onoffHeld" : "onoffReleased", painter);
    });
}

// A springy dome squashed to `height` times and spread to 1 / sqrt(height) times its rest
// size, its foot kept on the base plate.
SpritePtr springyFrame(float height, const std::string& name) {
    return ArtCache::sprite(recipeName(name.c_str(), {height}), [&] {
        const int side = pixels(ButtonBoardArt::kSpringyDiameter * 1.25f);
        ImagePainter painter(side, side);
        const float r = float(pixels(ButtonBoardArt::kSpringyDiameter)) * 0.5f;
        const Vec2 c(float(side) * 0.5f);
        painter.circle(c + Vec2(0, -r * 0.05f), r * 0.98f, Paint::solid(withAlpha(kBlack, 0.30f)), r * 0.16f);
        painter.circle(c, r * 0.92f, Paint::solid(Color::fromHex(0xb9bcc2)), 1.2f);
        painter.circle(c, r * 0.78f, Paint::solid(Color::fromHex(0x8d9199)), 1.2f);
        // Width squared times height stays at 1, so the dome seems to keep its volume: height 0.55
        // spreads it to about 1.35. The floor of 0.2 avoids dividing by zero and caps the spread
        // near 2.24.
        const float spread = 1.0f / std::sqrt(std::max(height, 0.2f));
        const Vec2 radii(r * 0.66f * spread, r * 0.66f * height);
        // Places the ellipse's lowest point 0.62 r below the canvas centre whatever its height, so
        // the foot does not jump between frames.
        const Vec2 centre = c + Vec2(0, radii.y - r * 0.62f);
        painter.ellipse(c + Vec2(0, -r * 0.1f), Vec2(radii.x * 1.02f, r * 0.30f), 0.0f, Paint::solid(withAlpha(kBlack, 0.28f)), r * 0.1f);
        painter.ellipse(centre, radii, 0.0f,
                        Paint::radial(centre + Vec2(-radii.x * 0.3f, radii.y * 0.35f), std::max(radii.x, radii.y) * 1.4f,
                                      Color::fromHex(0xffffff), Color::fromHex(0xa8abb2)),
                        1.2f);
        painter.ellipse(centre + Vec2(-radii.x * 0.30f, radii.y * 0.42f), Vec2(radii.x * 0.34f, radii.y * 0.18f), 25.0f,
                        Paint::solid(withAlpha(kWhite, 0.75f)), r * 0.08f, BlendMode::Atop);
        return finish(name, painter);
    });
}

} // namespace

SpritePtr ButtonBoardArt::panel(Vec2 size, Color colour) {
    return ArtCache::sprite(recipeName("Panel", {size.x, size.y, colour.r, colour.g, colour.b, colour.a}), [&] {
        const Vec2 px(float(pixels(size.x)), float(pixels(size.y)));
        const float margin = px.x * 0.05f;
        ImagePainter painter(int(px.x + margin * 2), int(px.y + margin * 2));
        const Rect body{margin, margin, px.x, px.y};
        const float corner = px.x * 0.12f;
        painter.roundedRect({body.x, body.y - margin * 0.4f, body.width, body.height}, corner, Paint::solid(withAlpha(kBlack, 0.25f)),
                            margin * 0.9f);
        painter.roundedRect(body, corner, Paint::solid(darken(colour, 0.1f)), 1.2f);
        // The inset is 0.45 of the margin at the bottom but 0.25 at the top, which leaves a
        // thicker lip below.
        const Rect face{body.x + margin * 0.25f, body.y + margin * 0.45f, body.width - margin * 0.5f, body.height - margin * 0.7f};
        painter.roundedRect(face, corner * 0.95f,
                            Paint::linear({0, face.y}, {0, face.y + face.height}, darken(colour, 0.024f), lighten(colour, 0.12f)),
                            1.2f);
        return finish("panel", painter);
    });
}

std::vector<SpritePtr> ButtonBoardArt::pushButtonFrames(int frames, Color cap) {
    std::vector<SpritePtr> out;
    // Six frames give presses from 0 to 1 in steps of 0.2; a lone frame is the raised cap, without
    // dividing by zero.
    for (int i = 0; i < frames; ++i) out.push_back(pushButtonFrame(cap, frames > 1 ? float(i) / float(frames - 1) : 0.0f, i));
    return out;
}

std::vector<SpritePtr> ButtonBoardArt::onOffSprites(Color key) { return {onOffLook(key, true), onOffLook(key, false)}; }

std::vector<SpritePtr> ButtonBoardArt::springyPressFrames(int frames) {
    std::vector<SpritePtr> out;
    for (int i = 0; i < frames; ++i) {
        // Rest is left out, since t starts at 1 / frames. The eased curve moves fastest at first:
        // four frames give heights of about 0.80, 0.66, 0.58 and 0.55.
        const float t = float(i + 1) / float(frames);
        out.push_back(springyFrame(1.0f - 0.45f * t * (2 - t), "springPress" + std::to_string(i)));
    }
    return out;
}

std::vector<SpritePtr> ButtonBoardArt::springyReleaseFrames() {
    std::vector<SpritePtr> out;
    int i = 0;
    // The bounce must end at 1.0, because the scene takes the last frame as the button's rest
    // look.
    for (float height : {0.75f, 1.05f, 1.2f, 1.08f, 0.9f, 0.97f, 1.04f, 1.0f})
        out.push_back(springyFrame(height, "springRelease" + std::to_string(i++)));
    return out;
}

} // namespace cb
