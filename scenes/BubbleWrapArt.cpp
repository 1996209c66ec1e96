/*
 * Paints the bubble-wrap sprites in pixels and marks each with the density that turns it back into
 * world units. The entry functions build a recipe name from their parameters and give ArtCache
 * that name with a lambda that paints the picture. Intact and burst looks share one dome painter
 * and one canvas size, so they stay aligned when swapped on the same renderer.
 */
#include "scenes/BubbleWrapArt.h"

#include <cmath>
#include <string>

#include "assets/art/ArtCache.h"
#include "assets/art/ImagePainter.h"

namespace cb::BubbleWrapArt {

namespace {

const Color kFilm{0.86f, 0.93f, 1.0f, 0.28f};  // clear plastic with a cool cast
const Color kEdge{0.62f, 0.76f, 0.92f, 0.75f}; // where the film turns away from the eye
const Color kShine{1, 1, 1, 0.9f};
const Color kShade{0.25f, 0.32f, 0.45f, 0.22f}; // the shadow a bubble drops on what is below

int pixels(float units) { return int(std::lround(units * kPixelsPerUnit)); }

SpritePtr toSprite(const ImagePainter& painter, const std::string& name, float pixelsPerUnit = kPixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = painter.toImage();
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

// Square canvas a little larger than the bubble, for its shadow.
ImagePainter canvasFor(float diameter) {
    // For a diameter of 0.96 this gives 215 pixels around a 192 pixel bubble, about 11 on each
    // side for the blurred shadow.
    const int size = pixels(diameter * 1.12f);
    return ImagePainter(size, size);
}

void paintDome(ImagePainter& p, float r, float turn) {
    const Vec2 c(float(p.width()) * 0.5f);
    p.circle(c + Vec2(r * 0.06f, -r * 0.08f), r * 0.98f, Paint::solid(kShade), r * 0.12f);
    p.circle(c, r, Paint::radial(c + Vec2(-0.25f, 0.3f) * r, r * 1.1f, kFilm, kEdge));
    p.ring(c, r * 0.93f, r * 0.1f, Paint::solid(Color(1, 1, 1, 0.35f)), r * 0.06f);
    const Vec2 shine = c + Vec2(-0.36f + turn * 0.08f, 0.4f - turn * 0.05f) * r;
    p.ellipse(shine, Vec2(0.3f, 0.16f) * r, 35.0f + turn * 20.0f, Paint::solid(kShine), r * 0.08f);
    p.circle(c + Vec2(0.42f, -0.36f) * r, r * 0.07f, Paint::solid(Color(1, 1, 1, 0.55f)), r * 0.05f);
}

// Crumpled film: flattened, with creases that grow as `t` goes from 0 to 1.
void paintCrumple(ImagePainter& p, float r, float t) {
    const Vec2 c(float(p.width()) * 0.5f);
    const float flat = r * (1.0f - 0.12f * t);
    p.circle(c, flat, Paint::solid(Color(kFilm.r, kFilm.g, kFilm.b, kFilm.a * (1.0f - 0.35f * t))), r * 0.05f);
    p.ring(c, flat * 0.96f, r * 0.05f, Paint::solid(Color(kEdge.r, kEdge.g, kEdge.b, 0.5f)), r * 0.04f);
    // Five burst frames pass t = 0.2 to 1, which gives 3 creases in the first and 7 in the last.
    const int creases = 2 + int(std::lround(t * 5.0f));
    for (int k = 0; k < creases; ++k) {
        // Angle and place do not depend on t, so a crease already drawn stays put in later frames
        // and only lengthens.
        const float angle = 47.0f * float(k) + 13.0f;
        const Vec2 at = c + Vec2(std::cos(glm::radians(angle * 1.7f)), std::sin(glm::radians(angle * 1.7f))) *
                                (r * 0.35f * float(k % 3) / 2.0f);
        p.ellipse(at, Vec2(r * (0.28f + 0.1f * t), r * 0.025f), angle, Paint::solid(Color(1, 1, 1, 0.6f)), 1.2f);
        p.ellipse(at - Vec2(0, r * 0.03f), Vec2(r * (0.24f + 0.1f * t), r * 0.02f), angle,
                  Paint::solid(Color(0.4f, 0.5f, 0.65f, 0.3f)), 1.2f);
    }
}

} // namespace

std::vector<SpritePtr> intactLooks(float diameter, int count) {
    std::vector<SpritePtr> looks;
    for (int i = 0; i < count; ++i) {
        const std::string name = "BubbleIntact" + std::to_string(i);
        // The count is part of the name because the shine's turn depends on it. The lambda holds
        // references to this loop's locals, so it is valid only during this call.
        looks.push_back(ArtCache::sprite(recipeName(name.c_str(), {float(count), diameter}), [&] {
            ImagePainter p = canvasFor(diameter);
            // Four looks get turns 0, 1/3, 2/3 and 1; a single look takes the middle, which avoids
            // dividing by zero.
            paintDome(p, float(pixels(diameter)) * 0.5f, count > 1 ? float(i) / float(count - 1) : 0.5f);
            return toSprite(p, name);
        }));
    }
    return looks;
}

std::vector<SpritePtr> burstFrames(float diameter, int count) {
    std::vector<SpritePtr> frames;
    const float r = float(pixels(diameter)) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const std::string name = "BubbleBurst" + std::to_string(i);
        frames.push_back(ArtCache::sprite(recipeName(name.c_str(), {float(count), diameter}), [&] {
            const float t = float(i + 1) / float(count);
            ImagePainter dome = canvasFor(diameter);
            paintDome(dome, r * (1.0f - 0.08f * t), 0.5f);
            ImagePainter film = canvasFor(diameter);
            paintCrumple(film, r, t);
            // The film's weight reaches 1 before the end: over five frames it is 0.32, 0.64, 0.96,
            // 1 and 1.
            dome.mix(film, std::min(1.0f, t * 1.6f));
            return toSprite(dome, name);
        }));
    }
    return frames;
}

SpritePtr sheet(Vec2 size) {
    return ArtCache::sprite(recipeName("BubbleSheet", {size.x, size.y}), [&] {
        const float scale = 0.25f; // the sheet is smooth: a quarter of the bubbles' detail is plenty
        ImagePainter p(int(std::lround(size.x * kPixelsPerUnit * scale)),
                       int(std::lround(size.y * kPixelsPerUnit * scale)));
        const Vec2 extent(float(p.width()), float(p.height()));
        p.roundedRect(
            {0, 0, extent.x, extent.y}, 12.0f,
            Paint::linear(Vec2(0, extent.y), Vec2(extent.x, 0), Color(1, 1, 1, 0.5f), Color(0.8f, 0.9f, 1, 0.32f)));
        // The density shrinks with the canvas, from 200 to 50 pixels per unit, so the sprite keeps
        // its world size.
        return toSprite(p, "BubbleSheet", kPixelsPerUnit * scale);
    });
}

} // namespace cb::BubbleWrapArt
