/*
 * Paints the memory game's sprites in code. Each motif function draws into a painter around a
 * given centre and radius, with y pointing up and its measures given as fractions of the radius,
 * so it scales to any picture size. memoryPictures paints a card, puts a motif on top and wraps
 * the result with finish; memoryTileBack does the same for the patterned back. Both go through
 * ArtCache under a key made of name, size and pixels per unit. Later shapes cover earlier ones, so
 * the order of the calls is part of every drawing.
 */
#include "scenes/MemoryPictures.h"

#include <cmath>
#include <functional>
#include <string>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"

namespace cb {

namespace {

using Motif = std::function<void(ImagePainter&, Vec2 centre, float r)>;

const Color kCard = Color::fromHex(0xfff8ec);
const Color kCardEdge = Color::fromHex(0xf1e2c8);

// The light centre sits up and to the left, about 0.5 r from the middle. The far rim is then about
// 1.5 r away, just past the gradient's 1.4 r, so the deep colour is reached at the lower right
// edge.
Paint glossy(Vec2 centre, float r, Color light, Color deep) {
    return Paint::radial(centre + Vec2(-0.35f, 0.35f) * r, r * 1.4f, light, deep);
}

// A half-transparent highlight on the side where glossy() puts its light; it is drawn after the
// body so that the body shows through.
void shine(ImagePainter& p, Vec2 centre, float r) {
    p.ellipse(centre + Vec2(-0.35f, 0.4f) * r, Vec2(0.32f, 0.16f) * r, 35.0f, Paint::solid(Color(1, 1, 1, 0.55f)), r * 0.1f);
}

void sun(ImagePainter& p, Vec2 c, float r) {
    for (int i = 0; i < 10; ++i) {
        // cos and sin need radians, while the painter's ellipse takes its rotation in degrees, so
        // the ray angle appears in both forms.
        const float a = float(i) * 36.0f * kDegToRad;
        // The ellipse sizes are half-axes: a ray runs from 0.58 r to 0.98 r and so stays just
        // clear of the disc's 0.55 r.
        p.ellipse(c + Vec2(std::cos(a), std::sin(a)) * r * 0.78f, Vec2(0.2f, 0.08f) * r, float(i) * 36.0f,
                  Paint::solid(Color::fromHex(0xf7a928)), 2.0f);
    }
    p.circle(c, r * 0.55f, glossy(c, r * 0.55f, Color::fromHex(0xffe36e), Color::fromHex(0xf5a623)), 1.5f);
    shine(p, c, r * 0.55f);
}

void moon(ImagePainter& p, Vec2 c, float r) {
    // The second circle is cut out of the first. Shifted up and to the right, it leaves the thick
    // part of the moon at the lower left.
    p.crescent(c, r * 0.75f, c + Vec2(0.38f, 0.22f) * r, r * 0.62f,
               Paint::linear(c + Vec2(-r, r), c + Vec2(r, -r), Color::fromHex(0xbfc8ff), Color::fromHex(0x5865d6)), 1.5f);
    p.circle(c + Vec2(0.45f, -0.45f) * r, r * 0.08f, Paint::solid(Color::fromHex(0xffd45a)), 1.5f);
    p.circle(c + Vec2(0.62f, 0.55f) * r, r * 0.06f, Paint::solid(Color::fromHex(0xffd45a)), 1.5f);
}

void cherries(ImagePainter& p, Vec2 c, float r) {
    const Color stem = Color::fromHex(0x4f8a3a);
    // Leaning 70 and 110 degrees, the stems nearly meet at the top, about 0.03 r either side of
    // the middle and 0.72 r up, where the leaf is placed. Their lower ends fall inside the
    // cherries, which are painted later and hide them.
    p.ellipse(c + Vec2(-0.2f, 0.25f) * r, Vec2(0.5f, 0.05f) * r, 70.0f, Paint::solid(stem), 1.5f);
    p.ellipse(c + Vec2(0.2f, 0.25f) * r, Vec2(0.5f, 0.05f) * r, 110.0f, Paint::solid(stem), 1.5f);
    p.ellipse(c + Vec2(0.15f, 0.72f) * r, Vec2(0.3f, 0.13f) * r, 20.0f, Paint::solid(Color::fromHex(0x6cbf4a)), 1.5f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 at = c + Vec2(side * 0.38f, -0.35f) * r;
        p.circle(at, r * 0.36f, glossy(at, r * 0.36f, Color::fromHex(0xff6b6b), Color::fromHex(0xb3122e)), 1.5f);
        shine(p, at, r * 0.36f);
    }
}

void flower(ImagePainter& p, Vec2 c, float r) {
    for (int i = 0; i < 6; ++i) {
        // Kept in degrees for the ellipse's rotation and converted for the direction.
        const float a = float(i) * 60.0f;
        const Vec2 dir{std::cos(a * kDegToRad), std::sin(a * kDegToRad)};
        // The gradient is centred on the flower, not on the petal, so the petals shade outward
        // alike. They begin at 0.07 r, and the heart of 0.24 r painted afterwards covers their
        // inner ends.
        p.ellipse(c + dir * r * 0.45f, Vec2(0.38f, 0.22f) * r, a,
                  Paint::radial(c, r * 0.9f, Color::fromHex(0xffd1e3), Color::fromHex(0xf06292)), 1.5f);
    }
    p.circle(c, r * 0.24f, glossy(c, r * 0.24f, Color::fromHex(0xffe680), Color::fromHex(0xf2a33a)), 1.5f);
}

void leaf(ImagePainter& p, Vec2 c, float r) {
    p.ellipse(c, Vec2(0.8f, 0.42f) * r, 40.0f,
              Paint::linear(c + Vec2(-r, -r), c + Vec2(r, r), Color::fromHex(0x2f9e5b), Color::fromHex(0x9fe07a)), 1.5f);
    p.ellipse(c, Vec2(0.7f, 0.03f) * r, 40.0f, Paint::solid(Color(1, 1, 1, 0.6f)), 1.5f);
    // 0.77 and 0.64 are the cosine and sine of the leaf's 40 degrees, so t steps along the midrib:
    // 0.35 lands at (0.27, 0.22) r.
    for (float t : {-0.35f, 0.0f, 0.35f})
        p.ellipse(c + Vec2(t * 0.77f, t * 0.64f) * r + Vec2(-0.08f, 0.1f) * r, Vec2(0.22f, 0.025f) * r, 100.0f,
                  Paint::solid(Color(1, 1, 1, 0.45f)), 1.5f);
}

void cloud(ImagePainter& p, Vec2 c, float r) {
    // One gradient laid over the whole cloud, shared by its parts, so that no seams show where
    // they overlap.
    const Paint white = Paint::linear(c + Vec2(0, r), c - Vec2(0, r * 0.6f), Color::fromHex(0xffffff), Color::fromHex(0xa9d4f5));
    p.circle(c + Vec2(-0.42f, -0.1f) * r, r * 0.34f, white, 1.5f);
    p.circle(c + Vec2(0.05f, 0.12f) * r, r * 0.46f, white, 1.5f);
    p.circle(c + Vec2(0.48f, -0.12f) * r, r * 0.32f, white, 1.5f);
    // Gives the puffs a level base: it reaches down to -0.45 r, just below the outer circles at
    // -0.44 r. A corner radius of half the height makes the ends round.
    p.roundedRect({c.x - 0.7f * r, c.y - 0.45f * r, 1.4f * r, 0.4f * r}, 0.2f * r, white, 1.5f);
    for (int i = 0; i < 3; ++i)
        p.ellipse(c + Vec2(-0.35f + 0.35f * float(i), -0.75f) * r, Vec2(0.05f, 0.12f) * r, 0.0f,
                  Paint::solid(Color::fromHex(0x5aa9e6)), 1.5f);
}

void ladybug(ImagePainter& p, Vec2 c, float r) {
    const Color ink = Color::fromHex(0x2b2b33);
    // The head goes first: it reaches down to 0.27 r, and the body, whose top is at 0.54 r, covers
    // its lower part.
    p.circle(c + Vec2(0, 0.55f) * r, r * 0.28f, Paint::solid(ink), 1.5f);
    p.circle(c - Vec2(0, 0.08f) * r, r * 0.62f, glossy(c, r * 0.62f, Color::fromHex(0xff7a5c), Color::fromHex(0xc8281e)), 1.5f);
    // The line between the wings has the body's centre and half its height, 0.62 r, so it runs
    // from edge to edge.
    p.ellipse(c - Vec2(0, 0.08f) * r, Vec2(0.025f, 0.62f) * r, 0.0f, Paint::solid(ink), 1.5f);
    for (Vec2 spot : {Vec2(-0.3f, 0.12f), Vec2(0.3f, 0.12f), Vec2(-0.28f, -0.32f), Vec2(0.28f, -0.32f)})
        p.circle(c + spot * r, r * 0.11f, Paint::solid(ink), 1.5f);
    shine(p, c - Vec2(0, 0.08f) * r, r * 0.62f);
}

void planet(ImagePainter& p, Vec2 c, float r) {
    p.ellipse(c, Vec2(0.9f, 0.22f) * r, -18.0f, Paint::solid(Color::fromHex(0xf0a35e)), 1.5f);
    // The ring's hole is painted in the card's colour instead of being cut out, so this motif
    // needs a card of that colour beneath it.
    p.ellipse(c, Vec2(0.72f, 0.13f) * r, -18.0f, Paint::solid(kCard), 1.5f);
    p.circle(c, r * 0.48f, glossy(c, r * 0.48f, Color::fromHex(0xc59bff), Color::fromHex(0x6a3fc8)), 1.5f);
    // The front of the ring comes after the ball, so the ring seems to pass behind the planet and
    // then across it. Atop keeps the paint to pixels that are already covered.
    p.ellipse(c + Vec2(0.1f, -0.12f) * r, Vec2(0.62f, 0.09f) * r, -18.0f, Paint::solid(Color::fromHex(0xf0a35e)), 1.5f,
              BlendMode::Atop);
    shine(p, c, r * 0.48f);
}

void card(ImagePainter& p, float s) {
    // Both layers are inset evenly on all four sides. At 192 pixels m is 5.76, the inner card
    // starts at 12.7, and about 6.9 pixels of edge colour remain as a border.
    const float m = s * 0.03f;
    p.roundedRect({m, m, s - 2 * m, s - 2 * m}, s * 0.12f, Paint::solid(kCardEdge), 1.5f);
    p.roundedRect({m * 2.2f, m * 2.2f, s - 4.4f * m, s - 4.4f * m}, s * 0.1f,
                  Paint::linear({0, s}, {0, 0}, Color::fromHex(0xfffdf7), kCard), 1.5f);
}

SpritePtr finish(ImagePainter& painter, std::string name, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->image = painter.toImage();
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

} // namespace

std::vector<SpritePtr> memoryPictures(int size, float pixelsPerUnit) {
    const std::pair<const char*, Motif> motifs[] = {{"Sun", sun},       {"Moon", moon},   {"Cherries", cherries},
                                                    {"Flower", flower}, {"Leaf", leaf},   {"Cloud", cloud},
                                                    {"Ladybug", ladybug}, {"Planet", planet}};
    std::vector<SpritePtr> pictures;
    const float s = float(size);
    for (const auto& [name, motif] : motifs) {
        // The size and scale belong in the key, or a request for another size would get the wrong
        // picture. name and motif are captured as copies because structured bindings could not be
        // captured directly before C++20; the rest is by reference, so the lambda must run before
        // this call returns.
        pictures.push_back(ArtCache::sprite(recipeName(name, {float(size), pixelsPerUnit}), [&, name = name, motif = motif] {
            ImagePainter painter(size, size);
            card(painter, s);
            // At 192 pixels the motif is centred at 96 with a radius of 69, which keeps it inside
            // the card's border.
            motif(painter, Vec2(s * 0.5f), s * 0.36f);
            return finish(painter, name, pixelsPerUnit);
        }));
    }
    return pictures;
}

SpritePtr memoryTileBack(int size, float pixelsPerUnit) {
    return ArtCache::sprite(recipeName("MemoryTileBack", {float(size), pixelsPerUnit}), [&] {
        const float s = float(size);
        ImagePainter painter(size, size);
        // Same margin and corner radius as card(), so front and back share one outline.
        const float m = s * 0.03f;
        painter.roundedRect({m, m, s - 2 * m, s - 2 * m}, s * 0.12f,
                            Paint::linear({0, s}, {s, 0}, Color::fromHex(0x7fc8c2), Color::fromHex(0x4b9fb5)), 1.5f);
        painter.ring(Vec2(s * 0.5f), s * 0.3f, s * 0.025f, Paint::solid(Color(1, 1, 1, 0.55f)), 1.5f);
        // Eight beads 45 degrees apart, set on the ring's own radius of 0.3 s.
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * 45.0f * kDegToRad;
            painter.circle(Vec2(s * 0.5f) + Vec2(std::cos(a), std::sin(a)) * s * 0.3f, s * 0.035f,
                           Paint::solid(Color(1, 1, 1, 0.7f)), 1.5f);
        }
        painter.circle(Vec2(s * 0.5f), s * 0.09f, Paint::solid(Color(1, 1, 1, 0.75f)), 1.5f);
        // A faint sheen near the top edge; Atop keeps it within the tile already painted.
        painter.ellipse(Vec2(s * 0.35f, s * 0.8f), Vec2(s * 0.28f, s * 0.06f), 10.0f, Paint::solid(Color(1, 1, 1, 0.18f)),
                        s * 0.04f, BlendMode::Atop);
        return finish(painter, "Tile Back", pixelsPerUnit);
    });
}

} // namespace cb
