/*
 * Paints sprites in code and keeps them in ArtCache. A sprite method first bounds its sizes, then
 * passes kept() a key made of its arguments and a callback, which draws on an ImagePainter and
 * wraps the result with makeSprite(). A later call with an equal key gets the earlier sprite, so
 * whatever changes the pixels has to be part of the key. The bubble and silicone pieces share
 * pressFrame(), which takes one painter for the raised look and one for the pressed look.
 * contactSheet() stands apart: it copies finished sprites into a new image on each call.
 */
#include "assets/art/SpriteKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"
#include "assets/art/Shades.h"
#include "platform/engine/base/Log.h"

namespace cb {

namespace {

// Bounds the requested size, not the final image: margins are added afterwards, so a bubble of
// 4096 pixels is painted on a canvas of 5244.
constexpr int kMaxSide = 4096;
using namespace shades;

// Sizes are corrected rather than refused: 0 becomes 2 and 5000 becomes 4096, with a log line. Two
// is the smallest side for which the radius used below, side / 2 - 1, is not negative.
int checkedSide(const char* what, int value) {
    const int clamped = std::clamp(value, 2, kMaxSide);
    if (clamped != value)
        logLine(std::string("SpriteKit ") + what + ": size " + std::to_string(value) + " out of range, using " +
                std::to_string(clamped));
    return clamped;
}

// The axes are bounded separately, so an oversized request can change its proportions: 8192 x 100
// becomes 4096 x 100.
IVec2 checkedSize(const char* what, IVec2 size) { return {checkedSide(what, size.x), checkedSide(what, size.y)}; }

// A sprite of the kit, painted the first time these arguments are asked for (ArtCache).
Sprite kept(const char* kind, std::initializer_list<float> arguments, const std::function<Sprite()>& paint) {
    // The callback may capture the caller's locals by reference, because the sprite is read out of
    // the cache before this returns. The caller gets its own Sprite, while the cached one stays
    // const.
    return *ArtCache::sprite(recipeName(kind, arguments), [&] { return std::make_shared<const Sprite>(paint()); });
}

// A scale that is zero, negative or not a number falls back to kPixelsPerUnit.
Sprite makeSprite(const char* name, const ImagePainter& painter, float pixelsPerUnit) {
    Sprite sprite;
    sprite.name = name;
    sprite.image = painter.toImage();
    sprite.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : SpriteKit::kPixelsPerUnit;
    return sprite;
}

// Room around a bubble for its shadow; the same for the bubble and its dimple.
int bubbleCanvas(int diameter) { return diameter + 2 * int(std::ceil(diameter * 0.14f)); }

// Light falls from the upper left: the bubble's shadow lies down-right on the board, its
// shine up-left on the dome, and light bounced off the board rims its lower-right edge.
void paintBubble(ImagePainter& p, float radius, Color base) {
    // Taking both coordinates from the width relies on a square canvas, which pressFrame()
    // provides.
    const Vec2 c(float(p.width()) * 0.5f);
    const float r = radius;
    // The shadow's soft edge reaches 0.12 + 0.98 + 0.14 = 1.24 radii below the centre, inside the
    // roughly 1.28 radii that bubbleCanvas() leaves. A larger offset or blur here needs a larger
    // canvas.
    p.circle(c + r * Vec2(0.08f, -0.12f), r * 0.98f, Paint::solid(withAlpha(kBlack, 0.34f)), r * 0.28f);
    // The light centre lies 0.46 radii from the middle, so the opposite rim is about 1.46 radii
    // away and the dark tone is reached just there.
    p.circle(c, r, Paint::radial(c + r * Vec2(-0.30f, 0.35f), r * 1.45f, lighten(base, 0.45f), darken(base, 0.28f)), 1.2f);
    // From here on the layers use Atop, which tints what is already painted without adding
    // coverage, so the soft shading does not widen the silhouette.
    p.ring(c, r * 0.95f, r * 0.10f, Paint::solid(withAlpha(darken(base, 0.35f), 0.35f)), r * 0.12f, BlendMode::Atop);
    // The second circle is shifted up-left, which leaves the crescent at the lower right. With
    // equal radii its widest part equals the shift, about 0.18 radii.
    p.crescent(c, r * 0.92f, c + r * Vec2(-0.12f, 0.14f), r * 0.92f,
               Paint::solid(withAlpha(lighten(base, 0.35f), 0.45f)), r * 0.15f, BlendMode::Atop);
    p.ellipse(c + r * Vec2(-0.33f, 0.40f), r * Vec2(0.34f, 0.19f), 40.0f, Paint::solid(withAlpha(kWhite, 0.70f)),
              r * 0.14f, BlendMode::Atop);
    p.circle(c + r * Vec2(-0.46f, 0.52f), r * 0.075f, Paint::solid(withAlpha(kWhite, 0.95f)), std::max(1.0f, r * 0.04f),
             BlendMode::Atop);
}

// A hollow lit from the upper left: its upper-left wall turns away from the light and is
// shaded, its lower-right wall catches it; a small lip rings the hollow.
void paintDimple(ImagePainter& p, float radius, Color base) {
    const Vec2 c(float(p.width()) * 0.5f);
    const float r = radius;
    const Vec2 upLeft = c + r * Vec2(-0.7f, 0.7f), downRight = c + r * Vec2(0.7f, -0.7f);
    // The lip covers 0.92 to 1.02 radii, so the hollow of 0.93 painted next overlaps its inner
    // edge and no gap shows between them.
    p.ring(c, r * 0.97f, r * 0.10f, Paint::linear(upLeft, downRight, lighten(base, 0.35f), darken(base, 0.20f)), 1.2f);
    const float hollow = r * 0.93f;
    p.circle(c, hollow, Paint::linear(upLeft, downRight, darken(base, 0.30f), lighten(base, 0.12f)), 1.2f);
    // Two crescents with opposite shifts shade the two walls: moving the second circle down-right
    // leaves the upper-left wall, and moving it up-left leaves the lower-right one.
    p.crescent(c, hollow, c + r * Vec2(0.12f, -0.14f), hollow, Paint::solid(withAlpha(kBlack, 0.28f)), r * 0.22f,
               BlendMode::Atop);
    p.crescent(c, hollow, c + r * Vec2(-0.10f, 0.12f), hollow, Paint::solid(withAlpha(lighten(base, 0.5f), 0.5f)),
               r * 0.16f, BlendMode::Atop);
    p.ellipse(c + r * Vec2(0.30f, -0.35f), r * Vec2(0.22f, 0.12f), 40.0f, Paint::solid(withAlpha(kWhite, 0.18f)),
              r * 0.15f, BlendMode::Atop);
}

// The dome shares the sheet's colour: it reads as raised through its light and its contact
// shade, not through an outline. Matte: one broad, soft sheen and no sharp spark.
void paintSiliconeDome(ImagePainter& p, float radius, Color base) {
    const Vec2 c(float(p.width()) * 0.5f);
    const float r = radius;
    p.circle(c + r * Vec2(0.07f, -0.10f), r * 1.0f, Paint::solid(withAlpha(darken(base, 0.5f), 0.45f)), r * 0.22f);
    // The gradient is longer than the 1.48 radii from its centre to the far rim, so the darkest
    // tone is never quite reached and the dome stays close to the sheet's colour.
    p.circle(c, r, Paint::radial(c + r * Vec2(-0.32f, 0.36f), r * 1.55f, lighten(base, 0.30f), darken(base, 0.20f)), 1.2f);
    p.crescent(c, r, c + r * Vec2(-0.10f, 0.12f), r, Paint::solid(withAlpha(lighten(base, 0.40f), 0.40f)), r * 0.18f,
               BlendMode::Atop);
    p.ellipse(c + r * Vec2(-0.30f, 0.36f), r * Vec2(0.40f, 0.24f), 40.0f, Paint::solid(withAlpha(kWhite, 0.38f)),
              r * 0.30f, BlendMode::Atop);
}

// The popped hollow: the lip catches the light on its upper left, the wall below it is in
// shade, the floor sits darker than the sheet and its lower-right wall is lit.
void paintSiliconeHollow(ImagePainter& p, float radius, Color base) {
    const Vec2 c(float(p.width()) * 0.5f);
    const float r = radius;
    const Vec2 upLeft = c + r * Vec2(-0.7f, 0.7f), downRight = c + r * Vec2(0.7f, -0.7f);
    // This disc has the dome's full radius; the hollow painted over it at 0.88 leaves a lip 0.12
    // radii wide, and the piece keeps its outline when it is popped.
    p.circle(c, r, Paint::linear(upLeft, downRight, lighten(base, 0.28f), darken(base, 0.10f)), 1.2f);
    const float hollow = r * 0.88f;
    p.circle(c, hollow, Paint::linear(upLeft, downRight, darken(base, 0.34f), darken(base, 0.14f)), 1.2f);
    p.crescent(c, hollow, c + r * Vec2(0.16f, -0.18f), hollow, Paint::solid(withAlpha(darken(base, 0.9f), 0.55f)),
               r * 0.26f, BlendMode::Atop);
    p.crescent(c, hollow, c + r * Vec2(-0.12f, 0.14f), hollow, Paint::solid(withAlpha(lighten(base, 0.35f), 0.55f)),
               r * 0.18f, BlendMode::Atop);
}

// Sprite names of a press flip-book: raised, in between, pressed.
struct PressNames {
    const char* raised;
    const char* between;
    const char* pressed;
};
using PaintRound = void (*)(ImagePainter&, float radius, Color base);

// One frame of a round piece pressed from `paintRaised` (0) into `paintPressed` (1).
Sprite pressFrame(const PressNames& names, PaintRound paintRaised, PaintRound paintPressed, int diameter, Color base,
                  float press, float pixelsPerUnit) {
    // Both values are bounded before the key is built, so a press of 1.5 shares the entry of press
    // 1.
    diameter = checkedSide(names.raised, diameter);
    press = std::clamp(press, 0.0f, 1.0f);
    // The painters are not in the key; only the `between` name tells one pair from another, so
    // each pair needs its own.
    return kept(names.between, {float(diameter), base.r, base.g, base.b, base.a, press, pixelsPerUnit}, [&] {
        // The side depends on the diameter alone, so frames at different presses line up: 90 gives
        // 90 + 2 * 13 = 116 pixels and a drawn radius of 44.
        const int side = bubbleCanvas(diameter);
        const float radius = float(diameter) * 0.5f - 1.0f;
        ImagePainter raised(side, side);
        // The ends of the press need a single painter: at 1 this canvas stays blank and is never
        // used, and at 0 the pressed one is not created.
        if (press < 1.0f) paintRaised(raised, radius, base);
        if (press <= 0.0f) return makeSprite(names.raised, raised, pixelsPerUnit);
        ImagePainter pressed(side, side);
        paintPressed(pressed, radius, base);
        if (press >= 1.0f) return makeSprite(names.pressed, pressed, pixelsPerUnit);
        // Both canvases have the same size, and the blend is written into `raised`, which is why
        // that one is returned.
        raised.mix(pressed, press);
        return makeSprite(names.between, raised, pixelsPerUnit);
    });
}

} // namespace

Sprite SpriteKit::siliconeDome(int diameter, Color base, float press, float pixelsPerUnit) {
    // The name is the same for all three stages but differs from the bubble's "bubbleFrame", which
    // keeps the two families apart in the cache.
    return pressFrame({"siliconeDome", "siliconeDome", "siliconeDome"}, paintSiliconeDome, paintSiliconeHollow, diameter,
                      base, press, pixelsPerUnit);
}

Sprite SpriteKit::circle(int diameter, Color color, float pixelsPerUnit) {
    diameter = checkedSide("circle", diameter);
    return kept("circle", {float(diameter), color.r, color.g, color.b, color.a, pixelsPerUnit}, [&] {
        ImagePainter p(diameter, diameter);
        const float r = float(diameter) * 0.5f;
        // One pixel is left free all round for the smooth edge: a diameter of 100 gives a radius
        // of 49 about the point (50, 50).
        p.circle(Vec2(r), r - 1.0f, Paint::solid(color));
        return makeSprite("circle", p, pixelsPerUnit);
    });
}

Sprite SpriteKit::ring(int diameter, float thickness, Color color, float pixelsPerUnit) {
    diameter = checkedSide("ring", diameter);
    const float r = float(diameter) * 0.5f;
    // The diameter has to be checked first: it is then at least 2 and `r` at least 1, so the
    // bounds of this clamp cannot cross.
    thickness = std::clamp(thickness, 1.0f, r);
    return kept("ring", {float(diameter), thickness, color.r, color.g, color.b, color.a, pixelsPerUnit}, [&] {
        ImagePainter p(diameter, diameter);
        // The radius given is that of the band's middle line. Diameter 100 with thickness 10 gives
        // 44, so the band runs from 39 to 49 and ends where circle() would.
        p.ring(Vec2(r), r - 1.0f - thickness * 0.5f, thickness, Paint::solid(color));
        return makeSprite("ring", p, pixelsPerUnit);
    });
}

Sprite SpriteKit::roundedRect(IVec2 size, float cornerRadius, Color color, float pixelsPerUnit) {
    size = checkedSize("roundedRect", size);
    return kept("roundedRect",
                {float(size.x), float(size.y), cornerRadius, color.r, color.g, color.b, color.a, pixelsPerUnit}, [&] {
                    ImagePainter p(size.x, size.y);
                    // The inset leaves a one-pixel border for the smooth edge, as in circle().
                    p.roundedRect(Rect{1.0f, 1.0f, float(size.x) - 2.0f, float(size.y) - 2.0f}, cornerRadius,
                                  Paint::solid(color));
                    return makeSprite("roundedRect", p, pixelsPerUnit);
                });
}

Sprite SpriteKit::linearGradient(IVec2 size, Color bottom, Color top, float cornerRadius, float pixelsPerUnit) {
    size = checkedSize("linearGradient", size);
    // A named list keeps its values alive until the method returns, so it can be passed on to
    // kept().
    const std::initializer_list<float> recipe{float(size.x), float(size.y), bottom.r, bottom.g, bottom.b, bottom.a,
                                              top.r, top.g, top.b, top.a, cornerRadius, pixelsPerUnit};
    return kept("linearGradient", recipe, [&] {
        ImagePainter p(size.x, size.y);
        const Paint paint = Paint::linear(Vec2(0.0f), Vec2(0.0f, float(size.y)), bottom, top);
        // Without rounding the gradient fills the image right to its border, so no transparent
        // pixel is left along the sides.
        if (cornerRadius > 0.0f)
            p.roundedRect(Rect{1.0f, 1.0f, float(size.x) - 2.0f, float(size.y) - 2.0f}, cornerRadius, paint);
        else p.fill(paint);
        return makeSprite("linearGradient", p, pixelsPerUnit);
    });
}

Sprite SpriteKit::radialGradient(int diameter, Color centre, Color edge, float pixelsPerUnit) {
    diameter = checkedSide("radialGradient", diameter);
    const std::initializer_list<float> recipe{float(diameter), centre.r, centre.g, centre.b, centre.a,
                                              edge.r,          edge.g,   edge.b,   edge.a,   pixelsPerUnit};
    return kept("radialGradient", recipe, [&] {
        ImagePainter p(diameter, diameter);
        const float r = float(diameter) * 0.5f;
        // The gradient ends at the disc's own radius, so `edge` is reached exactly at the rim.
        p.circle(Vec2(r), r - 1.0f, Paint::radial(Vec2(r), r - 1.0f, centre, edge));
        return makeSprite("radialGradient", p, pixelsPerUnit);
    });
}

Sprite SpriteKit::softShadow(IVec2 size, float cornerRadius, float blur, float opacity, float pixelsPerUnit) {
    // The blur is bounded before the margin is taken from it, which keeps the margin between 1 and
    // 1024 pixels.
    blur = std::clamp(blur, 1.0f, float(kMaxSide) * 0.25f);
    const int margin = int(std::ceil(blur));
    size = checkedSize("softShadow", size);
    return kept("softShadow", {float(size.x), float(size.y), cornerRadius, blur, opacity, pixelsPerUnit}, [&] {
        ImagePainter p(size.x + 2 * margin, size.y + 2 * margin);
        // The soft edge is centred on the outline, so a width of twice the blur fades half inwards
        // and half outwards. A blur of 10 reaches 10 pixels out, just filling the margin, and a
        // 100 x 50 shadow gets a 120 x 70 image.
        p.roundedRect(Rect{float(margin), float(margin), float(size.x), float(size.y)}, cornerRadius,
                      Paint::solid(withAlpha(kBlack, std::clamp(opacity, 0.0f, 1.0f))), blur * 2.0f);
        return makeSprite("softShadow", p, pixelsPerUnit);
    });
}

// No border pixel is needed here, since the glow has already faded out at the rim: diameter 100
// gives a disc of radius 25 whose 50-pixel edge runs from 0 to 50.
Sprite SpriteKit::highlight(int diameter, Color color, float pixelsPerUnit) {
    diameter = checkedSide("highlight", diameter);
    return kept("highlight", {float(diameter), color.r, color.g, color.b, color.a, pixelsPerUnit}, [&] {
        ImagePainter p(diameter, diameter);
        const float r = float(diameter) * 0.5f;
        // A soft edge as wide as the radius fades from the middle out to the rim.
        p.circle(Vec2(r), r * 0.5f, Paint::solid(color), r);
        return makeSprite("highlight", p, pixelsPerUnit);
    });
}

Sprite SpriteKit::bubble(int diameter, Color base, float pixelsPerUnit) { return bubbleFrame(diameter, base, 0.0f, pixelsPerUnit); }

Sprite SpriteKit::dimple(int diameter, Color base, float pixelsPerUnit) { return bubbleFrame(diameter, base, 1.0f, pixelsPerUnit); }

// bubble() and dimple() are the ends of this flip-book and share its cache entries, so a frame at
// press 0 is the very sprite bubble() returns.
Sprite SpriteKit::bubbleFrame(int diameter, Color base, float press, float pixelsPerUnit) {
    return pressFrame({"bubble", "bubbleFrame", "dimple"}, paintBubble, paintDimple, diameter, base, press, pixelsPerUnit);
}

Sprite SpriteKit::button(IVec2 size, Color base, float pixelsPerUnit) {
    size = checkedSize("button", size);
    return kept("button", {float(size.x), float(size.y), base.r, base.g, base.b, base.a, pixelsPerUnit}, [&] {
        // Margin, corners and depth all scale with the shorter side, so a wide button keeps the
        // look of a square one.
        const float unit = float(std::min(size.x, size.y));
        const int margin = int(std::ceil(unit * 0.12f));
        ImagePainter p(size.x + 2 * margin, size.y + 2 * margin);
        const Rect body{float(margin), float(margin), float(size.x), float(size.y)};
        const float corner = unit * 0.28f;
        const float depth = unit * 0.08f;
        p.roundedRect(Rect{body.x, body.y - depth, body.width, body.height}, corner, Paint::solid(withAlpha(kBlack, 0.30f)),
                      unit * 0.16f);
        p.roundedRect(body, corner, Paint::solid(darken(base, 0.30f)), 1.2f);
        // With a depth of 8 the face leaves 4 pixels of the dark body at the sides and top but 9.6
        // at the bottom, which reads as the button's thickness.
        const Rect face{body.x + depth * 0.5f, body.y + depth * 1.2f, body.width - depth, body.height - depth * 1.7f};
        p.roundedRect(face, corner * 0.9f,
                      Paint::linear(Vec2(0.0f, face.y), Vec2(0.0f, face.y + face.height), base, lighten(base, 0.28f)), 1.2f);
        // The gloss starts clear at 45 percent of the face's height and rises to 0.35 white at the
        // top.
        const Vec2 glossTop(0.0f, face.y + face.height), glossMiddle(0.0f, face.y + face.height * 0.45f);
        p.roundedRect(face, corner * 0.9f, Paint::linear(glossMiddle, glossTop, withAlpha(kWhite, 0.0f), withAlpha(kWhite, 0.35f)),
                      1.2f, BlendMode::Atop);
        return makeSprite("button", p, pixelsPerUnit);
    });
}

Image SpriteKit::contactSheet(std::span<const Sprite> sprites, int columns, Color background) {
    constexpr int kGap = 12;
    columns = std::max(columns, 1);
    // Cells are square, sized by the longest side found. Sprites without an image do not count
    // here, but keep their place in the grid as an empty cell.
    int cell = 0;
    for (const Sprite& s : sprites)
        if (s.image) cell = std::max({cell, s.image->width(), s.image->height()});
    cell += kGap;
    // Rounds up, so 7 sprites in 3 columns take 3 rows. An empty set gives 0, which the sheet's
    // height raises to 1.
    const int rows = (int(sprites.size()) + columns - 1) / columns;
    Image sheet(columns * cell + kGap, std::max(rows, 1) * cell + kGap, background);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Image* image = sprites[i].image.get();
        if (!image) continue;
        const int col = int(i) % columns, row = rows - 1 - int(i) / columns; // first sprite at the top
        // Smaller sprites are centred in their cell: with a largest side of 100, one 60 pixels
        // wide is moved in by (112 - 12 - 60) / 2 = 20.
        const int x0 = kGap + col * cell + (cell - kGap - image->width()) / 2;
        const int y0 = kGap + row * cell + (cell - kGap - image->height()) / 2;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) sheet.blendPixel(x0 + x, y0 + y, image->pixel(x, y));
    }
    return sheet;
}

} // namespace cb
