/*
 * Paints the pea pod sprites into pixel images and hands them out through ArtCache. The three
 * public functions each build a recipe name from their arguments and pass a lambda that paints the
 * picture. Sizes come in as world units, become pixels through one shared scale, and that scale
 * goes back onto the sprite, so a sprite is shown at the size it was asked for. Shapes are laid
 * back to front: shade, body, then highlights.
 */
#include "scenes/PeaPodArt.h"

#include <cmath>
#include <string>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"

namespace cb::PeaPodArt {

namespace {

const Color kShell = Color::fromHex(0x5fae3e);
const Color kShellDark = Color::fromHex(0x3f7f2a);
const Color kInside = Color::fromHex(0xcfe9a8);
const Color kPea = Color::fromHex(0x7cc94a);
const Color kPeaDark = Color::fromHex(0x4d9a2c);
const Color kShade{0.18f, 0.3f, 0.12f, 0.3f};

// Rounds to the nearest whole pixel: a 0.95 unit pea is 152 pixels across.
int pixels(float units) { return int(std::lround(units * kPixelsPerUnit)); }

SpritePtr toSprite(const ImagePainter& painter, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = painter.toImage();
    sprite->pixelsPerUnit = kPixelsPerUnit;
    return sprite;
}

// Size of pea `i` of `count`: the middle ones are the fullest.
float peaScale(int i, int count) {
    // Maps the index to -1..1 along the pod, and a lone pea to 0, which avoids dividing by zero.
    // With five peas the scales are 0.86, 0.965, 1, 0.965 and 0.86.
    const float t = count > 1 ? float(i) / float(count - 1) * 2.0f - 1.0f : 0.0f;
    return 1.0f - 0.14f * t * t;
}

void paintFresh(ImagePainter& p, Vec2 c, float r) {
    p.circle(c + Vec2(r * 0.08f, -r * 0.12f), r, Paint::solid(kShade), r * 0.2f);
    // The gradient starts at the highlight, about 0.53 r from the centre, so its 1.5 r reach turns
    // fully dark close to the far lower right edge.
    p.circle(c, r, Paint::radial(c + Vec2(-0.35f, 0.4f) * r, r * 1.5f, lerp(kPea, Color(1, 1, 1), 0.25f), kPeaDark));
    p.ellipse(c + Vec2(-0.35f, 0.38f) * r, Vec2(0.32f, 0.2f) * r, 35, Paint::solid(Color(1, 1, 1, 0.6f)), r * 0.12f);
}

void paintSqueezed(ImagePainter& p, Vec2 c, float r) {
    p.ellipse(c + Vec2(r * 0.06f, -r * 0.1f), Vec2(1.12f, 0.62f) * r, 0, Paint::solid(kShade), r * 0.2f);
    p.ellipse(c, Vec2(1.1f, 0.58f) * r, 0, Paint::radial(c + Vec2(-0.3f, 0.25f) * r, r * 1.4f, kPea, kPeaDark));
    p.ellipse(c, Vec2(0.7f, 0.12f) * r, 8, Paint::solid(lerp(kInside, kShellDark, 0.3f)), r * 0.06f); // the split
    p.ellipse(c + Vec2(-0.45f, 0.25f) * r, Vec2(0.3f, 0.1f) * r, 20, Paint::solid(Color(1, 1, 1, 0.35f)), r * 0.1f);
}

} // namespace

SpritePtr pod(float length, float width) {
    // Both measures belong in the recipe because the picture depends on both. The lambda borrows
    // them by reference, so it is valid only during this call.
    return ArtCache::sprite(recipeName("PeaPod", {length, width}), [&] {
        ImagePainter p(pixels(length * 1.04f), pixels(width * 1.3f));
        const Vec2 c(float(p.width()) * 0.5f, float(p.height()) * 0.5f);
        // Half the pod's true size, without the margin added to the image for the offset shade.
        const Vec2 half(float(pixels(length)) * 0.5f, float(pixels(width)) * 0.5f);
        p.ellipse(c + Vec2(half.y * 0.1f, -half.y * 0.16f), half, 0, Paint::solid(kShade), half.y * 0.25f);
        p.ellipse(c, half, 0, Paint::linear(c + Vec2(0, half.y), c - Vec2(0, half.y), kShell, kShellDark));
        // Raised a little, which leaves a thicker rim below the hollow than above it.
        p.ellipse(c + Vec2(0, half.y * 0.08f), half * Vec2(0.9f, 0.62f), 0,
                  Paint::linear(c + Vec2(0, half.y), c - Vec2(0, half.y), kInside, lerp(kInside, kShellDark, 0.25f)), 2.0f);
        p.ellipse(c + Vec2(-half.x * 0.2f, half.y * 0.82f), Vec2(half.x * 0.5f, half.y * 0.08f), 0,
                  Paint::solid(Color(1, 1, 1, 0.35f)), half.y * 0.08f);
        return toSprite(p, "PeaPod");
    });
}

SpritePtr stem(float size) {
    return ArtCache::sprite(recipeName("PeaStem", {size}), [&] {
        ImagePainter p(pixels(size), pixels(size));
        const float s = float(p.width());
        // A short stalk from the pod's tip and a tendril curling back over it.
        p.roundedRect({s * 0.05f, s * 0.42f, s * 0.5f, s * 0.12f}, s * 0.06f, Paint::solid(kShellDark), 1.5f);
        p.ring(Vec2(s * 0.62f, s * 0.62f), s * 0.17f, s * 0.05f, Paint::solid(kShell), 1.5f);
        p.ellipse(Vec2(s * 0.5f, s * 0.3f), Vec2(s * 0.18f, s * 0.08f), -25, Paint::solid(kShell), 1.5f);
        return toSprite(p, "PeaStem");
    });
}

std::vector<SpritePtr> peas(int count, float diameter, bool squeezed) {
    std::vector<SpritePtr> looks;
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string(squeezed ? "PeaSqueezed" : "PeaFresh") + std::to_string(i);
        // The look, the index and the count are all in the recipe, since the same index has
        // another size in a pod of another length.
        looks.push_back(ArtCache::sprite(recipeName(name.c_str(), {float(count), diameter}), [&] {
            const float r = float(pixels(diameter)) * 0.5f * peaScale(i, count);
            // Every pea gets the same image size, whatever its scale, so swapping a fresh look for
            // a squeezed one keeps the centre in place.
            ImagePainter p(pixels(diameter * 1.3f), pixels(diameter * 1.3f));
            const Vec2 c(float(p.width()) * 0.5f);
            if (squeezed)
                paintSqueezed(p, c, r);
            else
                paintFresh(p, c, r);
            return toSprite(p, name);
        }));
    }
    return looks;
}

} // namespace cb::PeaPodArt
