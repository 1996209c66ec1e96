/*
 * Paints the starting pictures of the painting toys in code and builds the flat object that shows
 * them. Each picture function hands a colour rule to paintTexels, which runs it once per texel.
 * The rules mix hash, for grain that differs from texel to texel, with valueNoise, for smooth
 * patches. Nothing here is random at run time: the same size and seed give the same picture.
 */
#include "scenes/PaintSurfaceArt.h"

#include <cmath>

#include "assets/art/MeshKit.h"
#include "platform/engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/painting/PaintCanvas.h"

namespace cb {

namespace {

// Smooth value noise in 0..1 on a lattice of `cell` texels.
float hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps on overflow, so large products and negative coordinates are well
    // defined here. Signed integers would not give that guarantee.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits; dividing by 65535 makes both 0 and 1 possible results.
    return float(h & 0xffffu) / 65535.0f;
}

// Blends the hashed values of the four lattice corners around the point. It uses floor, not a
// plain cast, so negative input works: -0.3 falls in cell -1 at 0.7. The grime's turned lattice
// does go negative.
float valueNoise(float x, float y, uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    // Eases the blend so that its slope is zero at the cell borders, which hides creases between
    // cells: 0.25 becomes 0.16 and 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = hash(ix, iy + 1, seed) + (hash(ix + 1, iy + 1, seed) - hash(ix, iy + 1, seed)) * sx;
    const float bottom = hash(ix, iy, seed) + (hash(ix + 1, iy, seed) - hash(ix, iy, seed)) * sx;
    return bottom + (top - bottom) * sy;
}

// Scales the colour but keeps alpha. There is no clamp, so the factor and the base colour together
// decide whether a channel passes 1.
Color shade(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// An image of `size` whose texel (x, y) is `texel(x, y, u, v)`, u and v its place from 0 to 1.
template <class Texel>
std::shared_ptr<const Image> paintTexels(IVec2 size, Texel texel) {
    auto image = std::make_shared<Image>(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image->setPixel(x, y, texel(x, y, float(x) / float(size.x), float(y) / float(size.y)));
    return image;
}

} // namespace

std::shared_ptr<const Image> sandImage(int size) {
    const Color sand = Color::fromHex(0xe6c99a);
    return paintTexels(IVec2(size), [&](int x, int y, float u, float v) {
        // Fourteen ripples over the height, since 6.2832 is one full turn. The slow noise shifts
        // them by up to half a ripple, so the lines wander.
        const float ripple = std::sin((v * 14.0f + 0.5f * valueNoise(u * 4, v * 4, 3)) * 6.2832f);
        const float grain = hash(x, y, 11) * 0.07f + valueNoise(u * 60, v * 60, 7) * 0.04f;
        return shade(sand, 0.93f + 0.02f * ripple + grain);
    });
}

// Layers use seed to seed + 6, so pictures whose seeds differ by at least 7 share no noise layer.
std::shared_ptr<const Image> grimeImage(int size, uint32_t seed) {
    const Color mud = Color::fromHex(0x6b5136), soot = Color::fromHex(0x3e3326), dust = Color::fromHex(0x9a8058);
    return paintTexels(IVec2(size), [&](int x, int y, float u, float v) {
        // Blotches from noise of several sizes on a turned, warped lattice: no square cells.
        const float warp = valueNoise(u * 5 + 3, v * 5, seed + 4) - 0.5f;
        // Turns the lattice by about 31 degrees and enlarges it, then the warp bends it.
        const float a = (u + 0.6f * v) * 1.1f + 0.35f * warp, b = (v - 0.6f * u) * 1.1f - 0.35f * warp;
        // The weights add up to 1, so the blotch stays within 0..1 and the thresholds below keep
        // their meaning.
        const float blotch = valueNoise(a * 5, b * 5, seed) * 0.5f + valueNoise(a * 11, b * 11, seed + 1) * 0.3f +
                             valueNoise(a * 29, b * 29, seed + 5) * 0.2f;
        // Stretches the middle of the range: 0.32 or less is pure mud, 0.72 or more is pure soot,
        // and 0.52 is an even mix.
        const float t = std::clamp((blotch - 0.32f) / 0.4f, 0.0f, 1.0f);
        const float dark = t * t * (3 - 2 * t);
        Color c{mud.r + (soot.r - mud.r) * dark, mud.g + (soot.g - mud.g) * dark, mud.b + (soot.b - mud.b) * dark, 1};
        // Drips running down, and grit: dark specks of soot, pale flecks of dried dust.
        const float streak = valueNoise(u * 34, v * 2.5f, seed + 2);
        c = shade(c, 0.9f + 0.18f * streak + 0.08f * hash(x, y, seed + 3));
        const float grit = hash(x, y, seed + 6);
        // The higher threshold is tested first: about one texel in 200 turns to soot, and a
        // similar share just below it is mixed with dust.
        if (grit > 0.995f) c = shade(soot, 0.8f);
        else if (grit > 0.99f) c = {(c.r + dust.r) * 0.5f, (c.g + dust.g) * 0.5f, (c.b + dust.b) * 0.5f, 1};
        // Set last, because the grit branches above replace the colour along with its alpha.
        c.a = 0.95f + 0.05f * dark; // thick enough that the panel does not show through
        return c;
    });
}

std::shared_ptr<const Image> slateImage(IVec2 size) {
    const Color slate = Color::fromHex(0x2f4a43);
    return paintTexels(size, [&](int x, int y, float u, float v) {
        // Only noise above 0.6 leaves a smudge, so most of the slate stays plain; the strongest
        // adds 0.2.
        const float smudge = std::max(0.0f, valueNoise(u * 5, v * 7, 21) - 0.6f) * 0.5f;
        return shade(slate, 0.92f + 0.06f * hash(x, y, 23) + smudge);
    });
}

std::shared_ptr<const Image> paperImage(IVec2 size) {
    const Color paper = Color::fromHex(0xfbf6ec);
    return paintTexels(size, [&](int x, int y, float u, float v) {
        // Adds at most 0.05. The brightest channel, 0xfb or 0.984, then reaches 0.984 * 1.01 =
        // 0.994 and does not pass 1.
        const float tooth = 0.03f * hash(x, y, 31) + 0.02f * valueNoise(u * 90, v * 90, 33);
        return shade(paper, 0.96f + tooth);
    });
}

std::shared_ptr<const Image> enamelPanelImage(IVec2 size) {
    const Color teal = Color::fromHex(0x2f9c95), cream = Color::fromHex(0xf6ecd2), rivet = Color::fromHex(0xb8bfc9);
    // The max guards the division when the width is zero.
    const float tall = float(size.y) / float(std::max(size.x, 1)); // a rivet's height in v, as wide as it is in u
    return paintTexels(size, [&](int, int, float u, float v) {
        const float stripe = std::abs(v - 0.5f);
        // Draws a band 0.05 high across the middle, with a thin line on either side centred 0.045
        // away.
        Color c = stripe < 0.025f || std::abs(stripe - 0.045f) < 0.006f ? cream : teal;
        c = shade(c, 0.92f + 0.12f * (1 - v) + 0.03f * valueNoise(u * 8, v * 8, 5));
        // Makes six columns with a rivet in the middle of each. Using the nearer of v and 1 - v
        // mirrors the row, so one formula serves both ends, about 0.058 in from the edge.
        const float ru = std::fmod(u * 6, 1.0f) - 0.5f, rv = (std::min(v, 1 - v) * 6 - 0.35f) * tall;
        if (ru * ru + rv * rv < 0.02f) c = shade(rivet, 0.72f + 0.4f * (0.1f - rv)); // domed steel, lit from above
        return c;
    });
}

// The canvas pointer stays null when no start image is given, so callers must check it before
// painting.
PaintSurface addPaintSurface(World& world, const std::string& name, Vec2 size, Vec3 position,
                             std::shared_ptr<const Image> start, std::shared_ptr<Material> look) {
    GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.addComponent<MeshFilter>().sharedMesh = MeshKit::grid(size, IVec2(1));
    object.addComponent<MeshRenderer>().setSharedMaterial(std::move(look));
    object.addComponent<BoxCollider>().setSize({size.x, 0.02f, size.y});
    PaintSurface surface{&object, nullptr};
    if (start) {
        surface.canvas = &object.addComponent<PaintCanvas>();
        surface.canvas->startImage = std::move(start);
    }
    return surface;
}

PaintSurface addUprightPaintSurface(World& world, const std::string& name, Vec2 size, Vec2 centre,
                                    std::shared_ptr<const Image> start, std::shared_ptr<Material> look) {
    // Built flat first, then turned about its own centre, so the position holds and the size's
    // second value becomes the height. The turn carries the surface's +Z side to the top.
    PaintSurface surface = addPaintSurface(world, name, size, Vec3(centre, 0), std::move(start), std::move(look));
    surface.object->transform().setEulerAngles({-90, 0, 0}); // its face turns from +Y to -Z
    return surface;
}

} // namespace cb
